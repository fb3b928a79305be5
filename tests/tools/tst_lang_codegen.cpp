// lang_codegen stops the build on a faulty catalogue instead of generating accessors that would
// show wrong or missing texts; a sound catalogue becomes one accessor per message.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The defaults stand for a run that never finished: exitCode stays -1, a value that matches
// neither the 0 nor the 1 the tests expect, so a hang cannot pass for a refusal.
struct Run {
    int exitCode = -1;
    QString errors;
};

// QVERIFY leaves the enclosing function with a plain return, so this helper has to return void.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// One temporary directory serves both as the place of the catalogues and as the output directory,
// and it is kept across rows and tests. Each call of generate overwrites en.json and el.json.
class TestLangCodegen : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    Run generate(const QByteArray &english, const QByteArray &greek)
    {
        write(m_dir.filePath("en.json"), english);
        write(m_dir.filePath("el.json"), greek);
        QProcess process;
        // The first argument is the output directory. English comes before Greek because the tool
        // takes the first catalogue as the reference.
        process.start(QStringLiteral(LANG_CODEGEN_PATH),
                      {m_dir.path(), "en=" + m_dir.filePath("en.json"), "el=" + m_dir.filePath("el.json")});
        if (!process.waitForFinished(30000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // Each row gives a pair of catalogues with one fault, so the expected error shows which check
    // stopped the tool. Where the fault lies in the English catalogue, Greek is just {} because
    // the tool stops before reading it.
    void faultyCataloguesStopTheBuild_data()
    {
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("greek");
        QTest::addColumn<QString>("error");

        const QByteArray english = R"({"action_add": "ADD", "results_text": {"one": "{count} result", "other": "{count} results"}})";
        QTest::newRow("name the reference lacks") << english << QByteArray(R"({"action_ad": "ΠΡΟΣΘΗΚΗ"})")
                                                  << "el.json: action_ad is not in the reference catalogue";
        QTest::newRow("plural given as plain") << english << QByteArray(R"({"results_text": "αποτελέσματα"})")
                                               << "results_text must be a plural entry";
        // Both forms hold {count} once, so the entry passes as a plural when the file is read and
        // fails at the comparison with the reference.
        QTest::newRow("plain given as plural")
            << english << QByteArray(R"({"action_add": {"one": "{count}", "other": "{count}"}})")
            << "action_add must be a plain entry";
        QTest::newRow("form without count")
            << english << QByteArray(R"({"results_text": {"one": "ένα", "other": "{count} αποτελέσματα"}})")
            << "results_text (one): a plural form must hold {count} exactly once";
        QTest::newRow("count twice")
            << english << QByteArray(R"({"results_text": {"one": "{count}", "other": "{count} {count}"}})")
            << "results_text (other): a plural form must hold {count} exactly once";
        QTest::newRow("duplicate name") << english << QByteArray(R"({"action_add": "Α", "action_add": "Β"})")
                                        << "el.json: message action_add is given twice";
        QTest::newRow("not an identifier") << QByteArray(R"({"action-add": "ADD"})") << QByteArray("{}")
                                           << "action-add: a message name must be a lower-case identifier";
        QTest::newRow("reserved word") << QByteArray(R"({"delete": "DELETE"})") << QByteArray("{}")
                                       << "delete: a message name must be a lower-case identifier that is no reserved word";
        QTest::newRow("QObject member") << QByteArray(R"({"destroyed": "x"})") << QByteArray("{}") << "destroyed: a message name";
        QTest::newRow("number entry") << QByteArray(R"({"action_add": 5})") << QByteArray("{}")
                                      << "action_add: an entry is a text or";
        // The trailing comma makes the parser fail. Just the file prefix is expected, since the
        // rest is the JSON library's own wording.
        QTest::newRow("broken JSON") << QByteArray(R"({"action_add": "ADD",})") << QByteArray("{}") << "en.json: ";
        QTest::newRow("not an object") << QByteArray(R"(["ADD"])") << QByteArray("{}") << "en.json: a catalogue is one JSON object";
    }

    void faultyCataloguesStopTheBuild()
    {
        QFETCH(QByteArray, english);
        QFETCH(QByteArray, greek);
        QFETCH(QString, error);
        const Run run = generate(english, greek);
        QCOMPARE(run.exitCode, 1);
        // A part of the output is enough, because the tool puts its own name and the full file
        // path before the text expected here.
        QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    }

    // Greek leaves out appTitle and results_text and the run still succeeds: a translation may be
    // incomplete, but may not add names.
    void soundCatalogueBecomesAccessors()
    {
        // Plain literals here: moc 6.4 misreads \" inside a raw string and drops the test class.
        const Run run = generate(
            "{\"appTitle\": \"Pellory POS\", \"greeting\": \"Γειά \\\"σου\\\"\\r\\n\", "
            "\"results_text\": {\"one\": \"{count} result\", \"other\": \"{count} results\"}}",
            R"({"greeting": "Γειά"})");
        QCOMPARE(run.exitCode, 0);
        QFile header(m_dir.filePath("lang_messages.h"));
        QVERIFY(header.open(QIODevice::ReadOnly));
        // Read once and kept, since a second readAll on the same open file would start at its end
        // and return nothing.
        const QByteArray declarations = header.readAll();
        QVERIFY(declarations.contains("QString appTitle() const;"));
        QVERIFY(declarations.contains("QString greeting() const;"));
        QVERIFY(declarations.contains("QString results_text(int count) const;"));

        QFile source(m_dir.filePath("lang_messages.cpp"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Non-ASCII, quotes and line breaks are escaped, so the sources stay plain ASCII.
        QVERIFY(source.readAll().contains("QStringLiteral(\"\\u0393\\u03B5\\u03B9\\u03AC \\\"\\u03C3\\u03BF\\u03C5\\\"\\r\\n\")"));
        // For the other three generated files just their presence is checked, not their content.
        for (const char *name : {"message_catalogue_data.cpp", "lang_texts.h", "lang_texts.cpp"})
            QVERIFY2(QFile::exists(m_dir.filePath(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestLangCodegen)
#include "tst_lang_codegen.moc"
