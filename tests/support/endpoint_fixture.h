#pragma once
// Checks one service call end to end against the scripted server: the request it sends and what
// it makes of a success, of a failure and of a success whose body has the wrong shape.
//
//     EndpointCase{"fetchTableById",
//                  []() -> QCoro::Task<QString> { ... co_await service.fetchTableById("7") ... },
//                  "GET", "/Table/GetById/7"}
//         .answering(okJson(R"({"Id":"7"})"), "7")
//         .failingAs("none")
//         .wrongShape(okJson("[]"), "none");
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A 200 answer with a JSON body given as text.
ScriptedResponse okJson(const char *body);

struct EndpointCase {
    // Runs the call and describes its result as a short text ("none", "true", an id...).
    using Call = std::function<QCoro::Task<QString>()>;

    const char *name;
    Call call;
    QByteArray method;
    QByteArray path;                 // as it reaches the back end
    QByteArray query = {};           // without "?"
    QByteArray body = {};            // the exact JSON text sent; empty for none
    QByteArray authorization = "Bearer login-token";

    ScriptedResponse success = ScriptedResponse::empty(204);
    QString successResult = {};
    QString failureResult = {};         // for a 500
    std::optional<ScriptedResponse> wrongShapeAnswer = {};
    QString wrongShapeResult = {};

    EndpointCase &sending(QByteArray jsonBody) { body = std::move(jsonBody); return *this; }
    EndpointCase &withQuery(QByteArray q) { query = std::move(q); return *this; }
    EndpointCase &authorizedAs(QByteArray header) { authorization = std::move(header); return *this; }
    EndpointCase &answering(ScriptedResponse response, QString result)
    {
        success = std::move(response);
        successResult = std::move(result);
        return *this;
    }
    EndpointCase &failingAs(QString result) { failureResult = std::move(result); return *this; }
    EndpointCase &wrongShape(ScriptedResponse response, QString result)
    {
        wrongShapeAnswer = std::move(response);
        wrongShapeResult = std::move(result);
        return *this;
    }
};

// A scripted back end and a session pointing at it with the login token "login-token".
class EndpointFixture {
public:
    EndpointFixture();

    // Empties the server's queue of requests and the failure reports; the session points at the
    // server again with the login token.
    void reset();

    // Runs `check.call` once per scripted answer and compares the request and the result; use
    // QTest's failure state afterwards (the comparisons return from this function only).
    void verify(const EndpointCase &check);

    // Runs one call against `response` and gives its description; the request is in `server`.
    QString runAgainst(const EndpointCase::Call &call, const ScriptedResponse &response);

    TestEnvironment env;
    ScriptedServer server;

private:
    void verifyRequest(const EndpointCase &check, const char *answer);
};

// One data row per case, named after it, holding its index ("index").
void addEndpointRows(const std::vector<EndpointCase> &cases);

// Describes an optional result: "none", or what `describe` makes of the value.
template <class T, class F>
QString describeOr(const std::optional<T> &value, F describe)
{
    return value ? describe(*value) : QStringLiteral("none");
}

inline QString describe(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
