// Lang as its callers meet it: texts before any load, switching languages, the English fall-back,
// plural forms and the default locale that formatting follows.
#include "core/localization/lang.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Leaves the script empty, so a case that needs one calls Lang::load itself, as localeNames()
// does. Without a country the locale name is the language alone.
Lang load(const QString &language, std::optional<QString> country = std::nullopt)
{
    return Lang::load(LangLocale{language, std::nullopt, std::move(country)});
}

} // namespace

class TestLang : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row of
    // localeNames() or pluralForms() inherits a language from the row before. Catalogue, locale
    // name and default QLocale all outlive a single test function.
    void init()
    {
        lang_lookup::resetForTesting();
        QLocale::setDefault(QLocale::c());
    }

    // Before the first load the current instance already exists and every text is English.
    void textsBeforeAnyLoadAreEnglish()
    {
        const Lang lang = Lang::current();
        QCOMPARE(lang.drawer_logout(), "LOG OUT");
        QCOMPARE(lang.results_text(2), "Found 2 results for ");
        QCOMPARE(Lang::localeName(), QString());
        // Up to here the lookups have left the locale name empty. With a catalogue registered, the
        // next lookup settles it, so the text has to be read before the name is compared.
        QVERIFY(initializeMessages("el"));  // a catalogue registered, but no locale chosen yet:
        QCOMPARE(Lang::current().drawer_logout(), "LOG OUT");  // the lookup takes en_US
        QCOMPARE(Lang::localeName(), "en_US");
    }

    // Spanish lacks action_save and Greek lacks customer_address_bell, so those two show the
    // fall-back. PAY NOW is different: the Spanish catalogue itself holds that English text.
    // TIMBRE and ΑΠΟΘΗΚΕΥΣΗ show that the loaded catalogue was in force while the gap was filled.
    void missingMessagesFallBackToEnglish()
    {
        load("es");
        QCOMPARE(Lang::current().action_save(), "SAVE");
        QCOMPARE(Lang::current().payment_now(), "PAY NOW");
        QCOMPARE(Lang::current().customer_address_bell(), "TIMBRE");
        load("el");
        QCOMPARE(Lang::current().customer_address_bell(), "BELL");
        QCOMPARE(Lang::current().action_save(), "ΑΠΟΘΗΚΕΥΣΗ");
    }

    void switchingBackAndForth()
    {
        // The spy counts what is emitted after it is built, so it has to stand before the first
        // load. The loads es, en and es then give three signals.
        QSignalSpy changes(LangNotifier::instance(), &LangNotifier::languageChanged);
        const Lang before = Lang::current();
        QCOMPARE(load("es").drawer_logout(), "CERRAR SESIÓN");
        QCOMPARE(load("en").drawer_logout(), "LOG OUT");
        const Lang spanish = load("es");
        QCOMPARE(spanish.drawer_logout(), "CERRAR SESIÓN");
        QCOMPARE(changes.count(), 3);

        // Loading the language in force again registers nothing and changes no text.
        const Lang again = load("es");
        QCOMPARE(changes.count(), 3);
        // The repeated load still hands out a new Lang and makes it the current one, so the same
        // language does not mean the same instanceId().
        QVERIFY(again.instanceId() != spanish.instanceId());
        QCOMPARE(Lang::current().instanceId(), again.instanceId());

        // A Lang holds no texts: an instance from before the switch reads the current language.
        QCOMPARE(before.drawer_logout(), again.drawer_logout());
    }

    void languageWithoutCatalogueShowsEnglish()
    {
        load("el");
        const Lang greek = Lang::current();
        // False says that there is no catalogue to register. load() still goes through and takes
        // "de" as the locale name, and the Greek texts loaded before must not linger.
        QVERIFY(!initializeMessages("de"));
        const Lang german = load("de");
        QVERIFY(german.instanceId() != greek.instanceId());
        QCOMPARE(Lang::localeName(), "de");
        QCOMPARE(german.drawer_logout(), "LOG OUT");
        QCOMPARE(german.results_text(1), "Found 1 result for ");
        QVERIFY(!Lang::isSupported({"de"}));
    }

    // The locale name that a load makes the default, and the texts it shows.
    void localeNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QString>>("script");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("logout");

        // Each value in a row must have exactly its column's type, so an absent field is passed as
        // a typed empty optional; a bare std::nullopt has a type of its own. Texts can be literals
        // because Qt Test converts them to QString.
        const std::optional<QString> none;
        QTest::newRow("el GR") << "el" << none << std::optional<QString>("GR") << "el_GR" << "ΑΠΟΣΥΝΔΕΣΗ";
        // An empty country counts as none; otherwise the name would end in a separator.
        QTest::newRow("es, empty country") << "es" << none << std::optional<QString>("") << "es" << "CERRAR SESIÓN";
        QTest::newRow("en US") << "en" << none << std::optional<QString>("US") << "en_US" << "LOG OUT";
        // The country is put in capitals for the name, mx to MX, and es_MX still reaches the "es"
        // catalogue.
        QTest::newRow("lower-case country") << "es" << none << std::optional<QString>("mx") << "es_MX" << "CERRAR SESIÓN";
        QTest::newRow("script and country") << "zh" << std::optional<QString>("Hant") << std::optional<QString>("TW")
                                            << "zh_Hant_TW" << "LOG OUT";
        // Old codes give way to their successors, iw to he and, in the next row, DD to DE. The
        // replaced region does not disturb the texts: el_DE still shows Greek.
        QTest::newRow("retired language code") << "iw" << none << none << "he" << "LOG OUT";
        QTest::newRow("retired region code") << "el" << none << std::optional<QString>("DD") << "el_DE" << "ΑΠΟΣΥΝΔΕΣΗ";
        // The language keeps its capitals in the name, yet the catalogue is found, since the short
        // form of EL is el.
        QTest::newRow("upper-case language") << "EL" << none << none << "EL" << "ΑΠΟΣΥΝΔΕΣΗ";
    }

    void localeNames()
    {
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, script);
        QFETCH(std::optional<QString>, country);
        QFETCH(QString, localeName);
        QFETCH(QString, logout);

        const Lang lang = Lang::load(LangLocale{language, script, country});
        QCOMPARE(Lang::localeName(), localeName);
        QCOMPARE(lang.drawer_logout(), logout);
    }

    // Numbers and dates follow the language loaded last.
    void loadSetsTheDefaultLocale()
    {
        load("de");
        // A default-built QLocale takes the default in force at that moment. German has no
        // catalogue, so its texts are English while its numbers follow German rules.
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), "1.234,5");
        load("el", "GR");
        // German and Greek both write 1.234,5, so the number alone could not show that the second
        // load had any effect; the language check does.
        QCOMPARE(QLocale().language(), QLocale::Greek);
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), "1.234,5");
        load("en");
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), "1,234.5");
    }

    void supportedLanguages()
    {
        QVERIFY(Lang::isSupported({"el", std::nullopt, "GR"}));
        QVERIFY(Lang::isSupported({"es", QString("Latn"), "ES"}));
        QVERIFY(Lang::isSupported({"en"}));
        QVERIFY(!Lang::isSupported({"fr"}));
    }

    // The count stands as plain digits; only 1 takes the one form in en, el and es, while a
    // language without a catalogue picks the English form by its own rules (French: 0 is one).
    void pluralForms_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("results");  // counts 0, 1, 2, 1000
        QTest::addColumn<QStringList>("selected");

        QTest::newRow("en") << "en"
                            << QStringList{"Found 0 results for ", "Found 1 result for ", "Found 2 results for ",
                                           "Found 1000 results for "}
                            << QStringList{"0 selected products", "1 selected product", "2 selected products",
                                           "1000 selected products"};
        QTest::newRow("el") << "el"
                            << QStringList{"Βρέθηκαν 0 αποτελέσματα για ", "Βρέθηκε 1 αποτέλεσμα για ",
                                           "Βρέθηκαν 2 αποτελέσματα για ", "Βρέθηκαν 1000 αποτελέσματα για "}
                            << QStringList{"0 επιλεγμένα προϊόντα", "1 επιλεγμένο προϊόν", "2 επιλεγμένα προϊόντα",
                                           "1000 επιλεγμένα προϊόντα"};
        QTest::newRow("es") << "es"
                            << QStringList{"Se encontraron 0 resultados para ", "Se encontró 1 resultado para ",
                                           "Se encontraron 2 resultados para ", "Se encontraron 1000 resultados para "}
                            << QStringList{"0 productos seleccionados", "1 producto seleccionado",
                                           "2 productos seleccionados", "1000 productos seleccionados"};
        // French puts 0 in one, so 0 picks the English singular here, where the en row has "Found
        // 0 results for ".
        QTest::newRow("fr") << "fr"
                            << QStringList{"Found 0 result for ", "Found 1 result for ", "Found 2 results for ",
                                           "Found 1000 results for "}
                            << QStringList{"0 selected product", "1 selected product", "2 selected products",
                                           "1000 selected products"};
    }

    void pluralForms()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, results);
        QFETCH(QStringList, selected);

        const Lang loaded = load(lang);
        // Position ties each count to its expected text, so these must keep the order of the lists
        // in pluralForms_data(): index 3 is 1000 in both.
        const int counts[] = {0, 1, 2, 1000};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(loaded.results_text(counts[i]), results.at(i));
            QCOMPARE(loaded.selected_products_title(counts[i]), selected.at(i));
        }
    }

    void otherPluralMessages()
    {
        load("el");
        QCOMPARE(Lang::current().selected_products_modal_title(3), "ΕΝΕΡΓΕΙΕΣ ΓΙΑ 3 προϊόντα");
        QCOMPARE(Lang::current().actions_for(1), "Ενέργειες για 1 προϊόν");
        load("es");
        // The sign does not affect the form: -1 takes the singular, and the text keeps the minus.
        QCOMPARE(Lang::current().discount_selected(-1), "-1 producto seleccionado");
        QCOMPARE(Lang::current().actions_for(25), "Acciones para 25 productos");
    }
};

// Builds a main() around QCoreApplication, so the test needs no display. The .moc include below is
// required because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLang)
#include "tst_lang.moc"
