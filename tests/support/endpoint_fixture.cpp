/*
 * Plays scripted answers to one service call and compares both the request that went out and the
 * text describing the result. Each run starts from a reset, so the single recorded request belongs
 * to that run. The success answer comes first, then a 500, then the wrong-shape answer if the case
 * has one.
 */
#include "support/endpoint_fixture.h"

#include <QTest>

ScriptedResponse okJson(const char *body) { return ScriptedResponse::json(200, QByteArray(body)); }

EndpointFixture::EndpointFixture()
{
    if (!server.listen())
        qFatal("the scripted server does not listen");
    env.installApiContext();
    reset();
}

void EndpointFixture::reset()
{
    server.clearRequests();
    server.setHandler(nullptr);
    env.session.url = server.baseUrl();
    // Has to agree with the default authorization in EndpointCase, "Bearer login-token".
    env.session.token = QStringLiteral("login-token");
    env.reporter.reports.clear();
}

QString EndpointFixture::runAgainst(const EndpointCase::Call &call, const ScriptedResponse &response)
{
    reset();
    server.enqueue(response);
    return QCoro::waitFor(call());
}

void EndpointFixture::verifyRequest(const EndpointCase &check, const char *answer)
{
    // Exactly one request: a call that sends nothing fails here, and so does one that retries.
    QVERIFY2(server.requests().size() == 1, answer);
    const RecordedRequest &request = server.requests().first();
    QCOMPARE(request.method, check.method);
    QCOMPARE(request.path, check.path);
    QCOMPARE(request.query, check.query);
    QCOMPARE(request.header("Authorization"), check.authorization);
    QCOMPARE(request.body, check.body);
    if (!check.body.isEmpty())
        QVERIFY2(request.json().has_value(), "the body is not JSON");
}

void EndpointFixture::verify(const EndpointCase &check)
{
    QCOMPARE(runAgainst(check.call, check.success), check.successResult);
    verifyRequest(check, "success");
    // The comparisons in verifyRequest return only from that method, so without this test the next
    // answer would be tried after a failure.
    if (QTest::currentTestFailed())
        return;

    const auto failure = ScriptedResponse::empty(500);
    QCOMPARE(runAgainst(check.call, failure), check.failureResult);
    verifyRequest(check, "failure");
    if (QTest::currentTestFailed() || !check.wrongShapeAnswer)
        return;

    QCOMPARE(runAgainst(check.call, *check.wrongShapeAnswer), check.wrongShapeResult);
    verifyRequest(check, "wrong shape");
}

void addEndpointRows(const std::vector<EndpointCase> &cases)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(cases[size_t(i)].name) << i;
}
