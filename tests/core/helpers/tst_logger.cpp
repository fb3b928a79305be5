/*
 * Checks that secrets become *** in log text while the text around them stays as it was. The table
 * tries logger::masked directly, and a second test sends a real Qt message through the installed
 * handler into a list. The last test checks which log categories are enabled in each kind of
 * build.
 */
#include "core/helpers/logger.h"

#include <QTest>

namespace {
// Global because a Qt message handler is a plain function pointer and can carry no state.
QStringList captured;
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured.append(message);
}
} // namespace

class TestLogger : public QObject {
    Q_OBJECT

private slots:
    void masksSecrets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("header line") << "Authorization: Bearer eyJhbGciOi.abc" << "Authorization: ***";
        QTest::newRow("header in JSON") << R"({"Authorization":"Bearer abc","Accept":"application/json"})"
                                        << R"({"Authorization":"***","Accept":"application/json"})";
        QTest::newRow("bare bearer") << "sent with Bearer abc.def-ghi to /Order" << "sent with Bearer *** to /Order";
        QTest::newRow("PIN in a body") << R"({"pin":"1234","deviceName":"till-1","deviceId":"d-9"})"
                                       << R"({"pin":"***","deviceName":"till-1","deviceId":"d-9"})";
        QTest::newRow("token in an answer") << R"({"FullName":"Maria","AccessToken":"tok-123"})"
                                            << R"({"FullName":"Maria","AccessToken":"***"})";
        // The escaped quote belongs to the value, so masking must run on to the real closing
        // quote.
        QTest::newRow("key with spaces, escaped quote") << "\"Token\" : \"a\\\"b\", \"x\":1" << "\"Token\" : \"***\", \"x\":1";
        QTest::newRow("unquoted number") << R"({"pin":1234})" << R"({"pin":***})";
        QTest::newRow("query") << "/Order?token=abc&lng=2" << "/Order?token=***&lng=2";
        QTest::newRow("key: value") << "permissionToken: xyz, table 4" << "permissionToken: ***, table 4";
        QTest::newRow("single quotes") << "{'pin': '0000'}" << "{'pin': '***'}";
        // Words that merely begin like a secret's key must stay whole.
        QTest::newRow("nothing secret") << "pinned 3 items; ping 12 ms; tokens left" << "pinned 3 items; ping 12 ms; tokens left";
        // Masking twice must change nothing more.
        QTest::newRow("already masked") << R"({"pin":"***"} Bearer ***)" << R"({"pin":"***"} Bearer ***)";
    }

    void masksSecrets()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(logger::masked(text), shown);
    }

    void everyMessageIsMaskedBeforeItIsWritten()
    {
        // The order matters: capture must be in place before install, so that the logger hands its
        // masked text on to it. The handler returned here is put back before the compare, which
        // leaves the method if it fails.
        const QtMessageHandler testHandler = qInstallMessageHandler(capture);
        logger::install();
        qWarning("login %s", R"({"pin":"4321"})");
        qInstallMessageHandler(testHandler);
        QCOMPARE(captured, QStringList{QStringLiteral(R"(login {"pin":"***"})")});
    }

    void releaseBuildsWriteNothing()
    {
#ifdef QT_NO_DEBUG
        QVERIFY(!lcPellory().isWarningEnabled() && !lcPellory().isCriticalEnabled());
        QVERIFY(!lcApi().isWarningEnabled());
#else
        QVERIFY(lcPellory().isDebugEnabled() && lcApi().isDebugEnabled());
#endif
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
