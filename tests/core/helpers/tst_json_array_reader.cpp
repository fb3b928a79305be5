// The element reader of a JSON array that is still coming: however the text is cut into the
// pieces that arrive, it hands on exactly the elements that a parse of the whole text gives, and
// refuses exactly the texts that parse refuses.
#include "core/helpers/json.h"
#include "core/helpers/json_array_reader.h"
#include "core/helpers/json_document.h"
#include "core/helpers/text_pool.h"

#include <QTest>

#include <optional>
#include <vector>

namespace {

// The elements of `text` as the reader hands them on when it gets the text `piece` bytes at a
// time; none when it refuses the text.
std::optional<std::vector<Json>> readInPieces(const QByteArray &text, qsizetype piece)
{
    json::TextPool texts;
    std::vector<Json> elements;
    json::ArrayReader reader(texts, [&](json::DomValue element) {
        elements.push_back(element.toJson());
        return true;
    });
    for (qsizetype at = 0; at < text.size(); at += piece)
        reader.append(text.constData() + at, std::size_t(std::min(piece, text.size() - at)));
    if (!reader.finish() || !reader.readWhole())
        return std::nullopt;
    return elements;
}

// The elements of `text` parsed whole; none when it is not exactly one JSON array.
std::optional<std::vector<Json>> parseWhole(const QByteArray &text)
{
    const auto document = json::Document::parse(text);
    if (!document || !document->root().isArray())
        return std::nullopt;
    const Json whole = document->root().toJson();
    return std::vector<Json>(whole.begin(), whole.end());
}

} // namespace

class TstJsonArrayReader : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheWholeParseHoweverTheTextIsCut_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("objects") << QByteArray("[{\"Id\":\"a\",\"N\":[1,2,{\"x\":null}]},{\"Id\":\"b\"}]");
        QTest::newRow("empty") << QByteArray(" [ ] ");
        QTest::newRow("spaced out") << QByteArray(" \n[ {\"Id\":\"a\"} ,\r\n\t[] ]\n");
        QTest::newRow("scalars and texts") << QByteArray("[12, -3.5e2,true,\"a\\\"]\",null, \"\", 0]");
        QTest::newRow("a number at the very end") << QByteArray("[1,23");
        QTest::newRow("brackets and quotes in texts") << QByteArray("[{\"Id\":\"a]}\\\"{[\\\\\",\"T\":\"\\\\\\\"}\"},{\"Id\":\"b\"}]");
        QTest::newRow("escaped unicode") << QByteArray("[{\"T\":\"\\u00e9\\ud83c\\udf75\\\"\\\\\"}]");
        QTest::newRow("truncated") << QByteArray("[{\"Id\":\"a\"},{\"Id\":");
        QTest::newRow("cut after the last bracket") << QByteArray("[{\"Id\":\"a\"}]").chopped(1);
        QTest::newRow("a comma too many") << QByteArray("[{\"Id\":\"a\"},]");
        QTest::newRow("a comma missing") << QByteArray("[{\"Id\":\"a\"} {\"Id\":\"b\"}]");
        QTest::newRow("text after the list") << QByteArray("[{\"Id\":\"a\"}] x");
        QTest::newRow("a second list") << QByteArray("[{\"Id\":\"a\"}][]");
        QTest::newRow("brackets crossed") << QByteArray("[{\"Id\":\"a\"]}]");
        QTest::newRow("a text left open") << QByteArray("[{\"Id\":\"a}]");
        QTest::newRow("a bare word") << QByteArray("[{\"Id\":\"a\"},nul]");
        QTest::newRow("a backslash outside a text") << QByteArray("[{\"Id\":\"a\"}\\,{}]");
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"Id\":\"\xc3\x28\"}]");
        QTest::newRow("NUL byte") << QByteArray("[{\"Id\":\0\"x\"}]", 13);
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("only spaces") << QByteArray("  \n");
        QTest::newRow("an object, not a list") << QByteArray("{\"Id\":\"c-1\"}");
        QTest::newRow("nested 100000 deep") << QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("nested as deep as a list may") << QByteArray(1024, '[') + QByteArray(1024, ']');
        QTest::newRow("nested one deeper") << QByteArray(1025, '[') + QByteArray(1025, ']');
        QTest::newRow("unclosed nesting") << QByteArray(100000, '{');
        // A category far larger than the reader's first buffer and parser.
        QByteArray big("[{\"P\":[");
        for (int i = 0; i < 60000; ++i)
            big += "{\"Id\":\"p-" + QByteArray::number(i) + "\",\"T\":\"x\\\\y\\\"\"},";
        big += "{}]},[\"end\"]]";
        QTest::newRow("a category of megabytes") << big;
    }

    void readsAsTheWholeParseHoweverTheTextIsCut()
    {
        QFETCH(QByteArray, text);
        const auto expected = parseWhole(text);
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(64), qsizetype(65), qsizetype(4096), text.size() + 1}) {
            const auto read = readInPieces(text, piece);
            QVERIFY2(read.has_value() == expected.has_value(), qPrintable(QStringLiteral("pieces of %1").arg(piece)));
            if (expected)
                QVERIFY2(*read == *expected, qPrintable(QStringLiteral("pieces of %1").arg(piece)));
        }
    }

    // Texts and escapes that fall at every place of the 64-byte blocks the reader looks at
    // together: a quote or a bracket after a run of backslashes that straddles two blocks.
    void escapesReadAtEveryPlaceOfABlock()
    {
        for (int shift = 0; shift < 130; ++shift) {
            for (const QByteArray &tail : {QByteArray("\\\\\""), QByteArray("\\\"]}\\\\\""), QByteArray("\\\\\\\\\\\"[\"")}) {
                const QByteArray element = "{\"k\":\"" + QByteArray(shift, 'x') + tail;
                const QByteArray text = "[" + element + "},[1]]";
                const auto expected = parseWhole(text);
                for (const qsizetype piece : {qsizetype(1), qsizetype(64), text.size()}) {
                    const auto read = readInPieces(text, piece);
                    QVERIFY2(read.has_value() == expected.has_value(), text.constData());
                    if (expected)
                        QVERIFY2(*read == *expected, text.constData());
                }
            }
        }
    }

    void aRefusedElementEndsTheRead()
    {
        json::TextPool texts;
        int seen = 0;
        json::ArrayReader reader(texts, [&](json::DomValue element) {
            ++seen;
            return !element.isNull();
        });
        const QByteArray text = "[1,null,2,3]";
        QVERIFY(!reader.append(text.constData(), std::size_t(text.size())));
        QVERIFY(reader.failed());
        QVERIFY(!reader.append("4", 1));
        QVERIFY(!reader.finish());
        QVERIFY(!reader.readWhole());
        QCOMPARE(seen, 2);
    }
};

QTEST_GUILESS_MAIN(TstJsonArrayReader)
#include "tst_json_array_reader.moc"
