// The JSON readers: one whole value and nothing after it but white space, whichever reader takes
// the bytes (the general helper, or the parsed answer the request function hands over).
#include "core/helpers/json.h"
#include "core/helpers/json_document.h"

#include <QTest>

class TestJson : public QObject {
    Q_OBJECT

private slots:
    void oneValueAndNothingAfterIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a number") << QByteArray("123") << true;
        QTest::newRow("white space around it") << QByteArray(" \t{\"pin\":\"2222\"}\r\n ") << true;
        // A NUL byte is no end of the text: whatever follows it was sent too.
        QTest::newRow("a NUL after a number") << QByteArray("123\0", 4) << false;
        QTest::newRow("a second body after a NUL") << QByteArray("{\"pin\":\"2222\"}\0{\"pin\":\"1111\"}", 29) << false;
        QTest::newRow("a NUL inside a text") << QByteArray("\"22\0" "22\"", 7) << false;
        QTest::newRow("a second value") << QByteArray("{\"pin\":\"2222\"} {\"pin\":\"1111\"}") << false;
        QTest::newRow("a stray letter") << QByteArray("123 x") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    void oneValueAndNothingAfterIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QCOMPARE(json::parse(bytes).has_value(), accepted);
        QCOMPARE(json::Document::parse(bytes) != nullptr, accepted);
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
