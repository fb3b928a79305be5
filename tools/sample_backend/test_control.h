#pragma once
// Test control, served only with --test-control under "/test-control/...": reset the restaurant to
// the seed, read the recorded requests, the payments accepted and the whole state, force the next
// answer of an endpoint, script a card terminal, forget every login (as a restart would). Without
// the flag none of these paths exist.
#include "api/api_request.h"
#include "api/backend_reply.h"
#include "core/helpers/json.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct Restaurant;

class TestControl {
public:
    explicit TestControl(bool enabled) : m_enabled(enabled) {}

    bool enabled() const { return m_enabled; }
    static bool isControlPath(const ApiRequest &request);

    // Answers a request under "/test-control"; `reset` puts the restaurant back to its seed.
    BackendReply handle(const ApiRequest &request, Restaurant &restaurant, const std::function<void()> &reset);

    // Every other request, as the tests read it back: the Authorization value and secret body
    // keys masked, with "UserId" naming the user the token belongs to; a body that is not JSON, or
    // nests too deep, as an excerpt of its text.
    void record(const ApiRequest &request, const Restaurant &restaurant);

    static constexpr qsizetype maxRecordedExcerpt = 2048;
    static constexpr qsizetype maxRecordedRequests = 5000;

    // A forced answer for this request, when a test asked for one.
    struct Forced {
        std::optional<BackendReply> replacement;  // answered instead of the endpoint
        int delayMs = 0;                          // the endpoint's own answer, late
    };
    std::optional<Forced> takeForced(const ApiRequest &request);

private:
    struct Rule {
        QString path;
        QByteArray method;  // empty for any
        int times = 1;
        std::optional<int> status;
        std::optional<Json> body;
        bool emptyBody = false;
        bool silence = false;
        bool drop = false;
        std::optional<QByteArray> rawBody;  // sent as it stands, JSON or not
        int delayMs = 0;
    };

    BackendReply addRule(const Json &body);
    static BackendReply scriptTerminal(const Json &body, Restaurant &restaurant);

    bool m_enabled;
    QList<Json> m_recorded;
    QList<Rule> m_rules;
};
