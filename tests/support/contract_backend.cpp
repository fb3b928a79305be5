/*
 * Runs the client's real services against a live back end. A successful start comes first, because
 * the reset and the login both go to that process; each case then begins from the seed with a new
 * token.
 */
#include "support/contract_backend.h"

#include "features/app/service/app_service.h"

#include <QTest>

bool ContractBackend::start()
{
    if (!backend.start())
        return false;
    env.installApiContext();
    env.session.url = backend.baseUrl();
    return true;
}

bool ContractBackend::resetAndLogIn(const QString &pin)
{
    if (!backend.reset())
        return false;
    env.session.url = backend.baseUrl();
    // Emptied before the login, so a failure reported during the login still counts against the
    // row.
    env.reporter.reports.clear();
    env.session.authErrors.clear();
    return !logIn(pin).isEmpty();
}

QString ContractBackend::logIn(const QString &pin)
{
    env.session.token.reset();
    const auto auth = await(AppService().login(QStringLiteral("contract-test-device"), QStringLiteral("contract-test"), pin));
    if (!auth)
        return QString();
    env.session.token = auth->accessToken;
    return auth->accessToken;
}

void addContractRows(const std::vector<ContractCase> &cases)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(cases[size_t(i)].name) << i;
}

void runContractRow(ContractBackend &peer, const std::vector<ContractCase> &cases)
{
    QFETCH(int, index);
    cases[size_t(index)].check();
    // A failed check inside the case returns only from the case, so the failure state has to be
    // asked for here.
    if (QTest::currentTestFailed())
        return;
    QString failed;
    for (const auto &[path, status] : peer.env.reporter.reports)
        failed += QStringLiteral(" %1 (%2)").arg(path, status);
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("refused or failed:") + failed));
}
