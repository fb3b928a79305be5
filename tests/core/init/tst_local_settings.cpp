/*
 * Sets device settings through auth_utils and SecureStorage, then checks both the typed value read
 * back and the raw text in the preferences. The raw checks fix the key names and the JSON form, so
 * renaming a key or a field fails here even when reading and writing still agree. The preferences
 * are emptied before each case, which then starts like a new device. Values pass between calls
 * only through those preferences, as most calls use a SecureStorage of their own.
 */
#include "core/helpers/json.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/local_preferences.h"
#include "core/init/utils/secure_storage.h"
#include "support/test_environment.h"

#include <QTest>

class TestLocalSettings : public QObject {
    Q_OBJECT

    TestEnvironment env;

    // These two go around the typed functions: store plants texts that the setters would not
    // write, and stored shows exactly what they did write.
    static void store(const QString &key, const QString &value) { local_preferences::open()->setValue(key, value); }
    static QString stored(const QString &key) { return local_preferences::open()->value(key).toString(); }

private slots:
    void init() { env.clearSettings(); }

    void freshDevice()
    {
        const SecureStorage storage;
        // An address or device id that was never set is reported as absent, while the theme falls
        // back to a usable value.
        QVERIFY(!auth_utils::getApiUrl());
        QVERIFY(!auth_utils::getDeviceId());
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("light"));
        QCOMPARE(storage.getNav(), (QList<int>{0, 1, 6, 7, 8, 9}));
        QCOMPARE(storage.getDefaultMode(), QStringLiteral("dineIne"));
        QVERIFY(storage.getAppSettings() == (AppSettingsModel{true, true, true, true}));

        const PreferencesModel p = storage.getPreferences();
        // The widths can be empty, so these comparisons also show that a missing entry yields
        // filled-in fields.
        QCOMPARE(p.leftColumnWidth, 300.0);
        QCOMPARE(p.rightColumnWidth, 340.0);
        QCOMPARE(p.categorySize, 150.0);
        QCOMPARE(p.categoryFontSize, 13.0);
        QCOMPARE(p.itemSize, 150.0);
        QCOMPARE(p.itemIconSize, 35.0);
        QCOMPARE(p.itemFontSize, 13.0);
        QCOMPARE(p.topNavFontSize, 16.0);
        QCOMPARE(p.extrasFontSize, 11.0);
        QCOMPARE(p.orderItemScale, 1.0);
        QCOMPARE(p.categoryIsBold, false);
        QCOMPARE(p.productIsBold, false);
        QCOMPARE(p.categoryIsUppercase, false);
        QCOMPARE(p.productIsUppercase, false);

        const LanguageListModel lang = auth_utils::getLang();
        QVERIFY(!lang.code && !lang.id && !lang.name && !lang.label);
    }

    void languageIsStoredAsText()
    {
        // The code comes first and the id second. Both are texts, so swapped arguments would
        // compile and only show in the two stored keys.
        auth_utils::setLang(QStringLiteral("el"), QStringLiteral("2"));
        QCOMPARE(stored("langId"), QStringLiteral("2"));
        QCOMPARE(stored("langCode"), QStringLiteral("el"));
        const LanguageListModel lang = auth_utils::getLang();
        QCOMPARE(lang.code, QStringLiteral("el"));
        QCOMPARE(lang.id, QStringLiteral("2"));
        // Only code and id are stored, so name and label come back absent even after a language
        // was set.
        QVERIFY(!lang.name && !lang.label);
    }

    void addressDeviceAndTheme()
    {
        QVERIFY(auth_utils::setApiUrl(QStringLiteral("https://pos.example:7221")));
        QCOMPARE(auth_utils::getApiUrl(), QStringLiteral("https://pos.example:7221"));
        QVERIFY(auth_utils::setDeviceId(QStringLiteral("5f0c8a52-8d1e-4c4f-9d7a-0c1b2e3f4a5b")));
        QCOMPARE(auth_utils::getDeviceId(), QStringLiteral("5f0c8a52-8d1e-4c4f-9d7a-0c1b2e3f4a5b"));
        auth_utils::setTheme(QStringLiteral("dark"));
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("dark"));
    }

    void clearStorageKeepsOnlyTheDeviceId()
    {
        auth_utils::setDeviceId(QStringLiteral("device-1"));
        auth_utils::setApiUrl(QStringLiteral("http://127.0.0.1:7220"));
        auth_utils::setTheme(QStringLiteral("dark"));
        SecureStorage().setNav({1, 6});
        auth_utils::clearStorage();
        // Four entries were written, and the address, the theme and the nav list are gone. The
        // device id has to survive, so that the device is still known by it after a clear.
        QCOMPARE(local_preferences::open()->allKeys(), QStringList{QStringLiteral("deviceId")});
        QCOMPARE(auth_utils::getDeviceId(), QStringLiteral("device-1"));

        // The second half starts without a device id. Clearing must not write an empty one back,
        // so no key at all may remain.
        env.clearSettings();
        auth_utils::setTheme(QStringLiteral("dark"));
        auth_utils::clearStorage();
        QVERIFY(local_preferences::open()->allKeys().isEmpty());
    }

    void preferencesRoundTripAllFourteenFields()
    {
        // The values are given by position, in the order of the fields. The ten numbers all
        // differ, so two fields swapped in writing or reading cannot go unnoticed.
        PreferencesModel p{303.0, 345.5, 120.0, 14.0, 111.0, 40.0, 15.0, 18.0, 12.0, 1.25, true, true, false, true};
        QVERIFY(SecureStorage().setPreferences(p));
        // The whole text is compared, including the order of the keys. Whole numbers keep their
        // fraction, 303.0 and not 303.
        QCOMPARE(stored("userPreferences"),
                 QStringLiteral(R"({"leftColumnWidth":303.0,"rightColumnWidth":345.5,"categorySize":120.0,)"
                                R"("categoryFontSize":14.0,"itemSize":111.0,"itemIconSize":40.0,"itemFontSize":15.0,)"
                                R"("topNavFontSize":18.0,"extrasFontSize":12.0,"orderItemScale":1.25,"categoryIsBold":true,)"
                                R"("productIsBold":true,"categoryIsUppercase":false,"productIsUppercase":true})"));
        QVERIFY(SecureStorage().getPreferences() == p);

        SecureStorage().setPreferences(SecureStorage::defaultPreferences());
        QVERIFY(stored("userPreferences").startsWith(QStringLiteral(R"({"leftColumnWidth":300.0,)")));
    }

    void storedIntegerReadsAsReal()
    {
        // A stored 300 without a fraction still has to be taken as the real number 300.0, although
        // the setters write it as 300.0.
        store("userPreferences", R"({"leftColumnWidth":300,"productIsBold":true})");
        const PreferencesModel p = SecureStorage().getPreferences();
        QCOMPARE(p.leftColumnWidth, 300.0);
        QCOMPARE(p.productIsBold, true);
        // A key missing from a stored text stays absent; defaults apply only to a missing entry.
        QVERIFY(!p.rightColumnWidth);
    }

    void appSettingsFlagsAreIndependent()
    {
        // The flags alternate, so one that is written or read under its neighbour's key changes
        // the result.
        AppSettingsModel settings{true, false, true, false};
        SecureStorage().setAppSettings(settings);
        QCOMPARE(stored("appSettings"),
                 QStringLiteral(R"({"autoAdd":true,"paymentRedirect":false,"placeOrderRedirectToCategories":true,"enablePartialPayment":false})"));
        const AppSettingsModel back = SecureStorage().getAppSettings();
        QCOMPARE(back.enablePartialPayment, false);
        QCOMPARE(back.placeOrderRedirectToCategories, true);
    }

    void navAndDefaultMode()
    {
        SecureStorage().setNav({1, 0, 9});
        // The list keeps the order it was given. Sorting it would turn 1, 0, 9 into 0, 1, 9.
        QCOMPARE(stored("nav"), QStringLiteral("[1,0,9]"));
        QCOMPARE(SecureStorage().getNav(), (QList<int>{1, 0, 9}));

        SecureStorage().setDefaultMode(QStringLiteral("Takeaway"));
        QCOMPARE(SecureStorage().getDefaultMode(), QStringLiteral("Takeaway"));
    }

    void corruptStoredJsonReadsAsDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("preferences not JSON") << "userPreferences" << "{leftColumnWidth:";
        QTest::newRow("preferences a list") << "userPreferences" << "[1,2]";
        // One field of the wrong type discards the whole record. Unlike a missing key, it does not
        // just leave that field absent.
        QTest::newRow("preferences wrong type") << "userPreferences" << R"({"leftColumnWidth":"wide"})";
        QTest::newRow("settings not JSON") << "appSettings" << "true";
        QTest::newRow("settings wrong type") << "appSettings" << R"({"autoAdd":"yes"})";
        QTest::newRow("nav not JSON") << "nav" << "[1,2";
        // Entries are not converted: the text "1" is not taken as 1, nor is 1.5 in the next but
        // one line rounded.
        QTest::newRow("nav of texts") << "nav" << R"(["1"])";
        QTest::newRow("nav of reals") << "nav" << "[1.5]";
    }

    void corruptStoredJsonReadsAsDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        store(key, text);
        // A row damages one entry and leaves the other two missing, so all three getters have to
        // give their defaults, whichever key was hit.
        const SecureStorage storage;
        QVERIFY(storage.getPreferences() == SecureStorage::defaultPreferences());
        QVERIFY(storage.getAppSettings() == SecureStorage::defaultAppSettings());
        QCOMPARE(storage.getNav(), SecureStorage::defaultNav());
    }

    void settingsSurviveAReopen()
    {
        // In its INI form QSettings reads an unquoted comma as the separator of a list, and a list
        // of two texts would no longer read back as one address.
        auth_utils::setApiUrl(QStringLiteral("http://a, b")); // a comma must not turn into a list
        // sync writes pending changes out to permanent storage before getApiUrl opens the
        // preferences again.
        local_preferences::open()->sync();
        QCOMPARE(auth_utils::getApiUrl(), QStringLiteral("http://a, b"));
    }
};

QTEST_GUILESS_MAIN(TestLocalSettings)
#include "tst_local_settings.moc"
