#pragma once
// The sample back end behind the HTTP server: routes a request, checks its login, runs the endpoint
// on the restaurant and answers. A request that fails leaves the restaurant exactly as it was.
#include "api/api_request.h"
#include "api/backend_reply.h"
#include "api/router.h"
#include "core/helpers/json.h"
#include "domain/restaurant_state.h"
#include "endpoints/catalogue_answers.h"
#include "test_control.h"

#include <QDateTime>

#include <functional>

class Dispatcher {
public:
    // `seed` is the parsed seed file; `reseed` builds a restaurant from it (and throws on a broken
    // seed, which only happens at start-up).
    Dispatcher(Json seed, std::function<Restaurant(const Json &, const QDateTime &)> reseed, bool testControl);

    BackendReply handle(const ApiRequest &request);

    const Restaurant &restaurant() const { return m_restaurant; }
    const Router &router() const { return m_router; }

    // Bodies beyond this size are refused with 400 "RequestTooLarge".
    static constexpr qsizetype maxBodyBytes = 512 * 1024;

private:
    BackendReply dispatch(const ApiRequest &request);
    void reset();

    Json m_seed;
    std::function<Restaurant(const Json &, const QDateTime &)> m_reseed;
    Restaurant m_restaurant;
    Router m_router;
    TestControl m_control;
    CatalogueAnswers m_catalogueAnswers;
};

namespace dispatcher {

BackendReply errorReply(int status, const QString &code, const QString &field = {});

} // namespace dispatcher
