/*
 * Checks the texts that depend on the session: the current language id, names in that language,
 * product sizes and course names. The language id comes from the device's choice first, then from
 * the branch settings, and may be missing. Most tests change env.session and expect the next call
 * to see it, while one reads through the app store instead. Course names come in two ways, live
 * from string_helper and from a snapshot that settings keeps, so init has to clear both session
 * and snapshot.
 */
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/helpers/record_text.h"
#include "core/helpers/settings.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "core/models/product_categories/catalogue_product_model.h"
#include "support/test_environment.h"

#include <QTest>

// Language-matched texts read the session's language choice and branch data at each call.
class TestRecordText : public QObject {
    Q_OBJECT

    TestEnvironment env;

    static InitialDataModel branchData(const char *jsonText)
    {
        // The text must be valid JSON, since the parse result is dereferenced without a check.
        return InitialDataModel::fromJson(*json::parse(jsonText)).value();
    }

    // Language has to stay the second setting of the first group, because its value is replaced by
    // position.
    static InitialDataModel withLanguageSetting(const QString &value)
    {
        InitialDataModel data = branchData(R"({"BranchSettings":[
            {"SettingCategory":"General","Settings":[{"Key":"Currency","Value":"EUR"},{"Key":"Language","Value":"3"}]}]})");
        (*(*data.branchSettings)[0].settings)[1].value = value;
        return data;
    }

    static TextList texts()
    {
        // The order matters: the first text is the one used when no text matches the current
        // language.
        return {text(1, "Coffee"), text(2, "Καφές")};
    }

    static TextModel text(int language, const char *name)
    {
        TextModel t;
        t.language = language;
        t.text = QString::fromUtf8(name);
        return t;
    }

    static const char *plateOrders()
    {
        // One course for each case: course 1 has both languages, course 2 only language 2, and
        // course 3 no text at all.
        return R"({"PlateOrders":[
            {"Value":1,"Text":[{"Language":1,"Text":"Starters"},{"Language":2,"Text":"Ορεκτικά"}],"SortOrder":1},
            {"Value":2,"Text":[{"Language":2,"Text":"Κυρίως"}],"SortOrder":2},
            {"Value":3,"Text":[],"SortOrder":3}]})";
    }

private slots:
    // Qt Test calls this before every test and every data row, so no row sees the language, branch
    // data or snapshot of the one before. Installing the context again also undoes a test that set
    // the session to null.
    void init()
    {
        env.session = TestSession();
        env.installApiContext();
        settings::resetForTesting();
    }

    void languageIdBeforeLoginIsNone()
    {
        api_context::setSession(nullptr);
        QCOMPARE(string_helper::getLangId(), std::nullopt);
        // Without a language id the first text is used.
        QCOMPARE(string_helper::getText(texts())->text, QStringLiteral("Coffee"));
        // The two ways differ when there is no name: string_helper gives an empty text, settings
        // gives the course number as text.
        QCOMPARE(string_helper::getPlateOrder(1), QString());
        QCOMPARE(settings::plateOrder(1), QStringLiteral("1"));
        env.installApiContext();
        // A session is there again, but with neither a chosen language nor branch data it still
        // has no id.
        QCOMPARE(string_helper::getLangId(), std::nullopt);
    }

    void languageId_data()
    {
        QTest::addColumn<QVariant>("chosen");  // the device's language id, or invalid for none
        QTest::addColumn<QVariant>("branch");  // the branch's "Language" value, or invalid for no data
        QTest::addColumn<QVariant>("id");
        // The device's choice wins over the branch: 2 is returned, not 3.
        QTest::newRow("chosen language") << QVariant("2") << QVariant("3") << QVariant(2);
        QTest::newRow("branch setting") << QVariant() << QVariant("3") << QVariant(3);
        // A chosen id that is not a number counts as no choice, so the branch's 3 is used.
        QTest::newRow("chosen id not a number") << QVariant("el") << QVariant("3") << QVariant(3);
        QTest::newRow("branch value not a number") << QVariant() << QVariant("Greek") << QVariant();
        QTest::newRow("no branch data") << QVariant() << QVariant() << QVariant();
    }

    void languageId()
    {
        QFETCH(QVariant, chosen);
        QFETCH(QVariant, branch);
        QFETCH(QVariant, id);
        if (chosen.isValid())
            env.session.languageId = chosen.toString();
        if (branch.isValid())
            env.session.initialData = withLanguageSetting(branch.toString());
        const auto langId = string_helper::getLangId();
        // Compared first because a failed compare leaves the method, so the dereference below is
        // reached only when there is an id.
        QCOMPARE(langId.has_value(), id.isValid());
        if (id.isValid())
            QCOMPARE(*langId, id.toInt());
    }

    // In the running client the app store is the session.
    void readsTheAppStore()
    {
        // Starts from fresh stores, so that the first checks find neither a language nor branch
        // data.
        StoreRegistry::resetForTesting();
        auto &app = Locator::get<AppViewModel>();
        QCOMPARE(string_helper::getLangId(), std::nullopt);
        QCOMPARE(string_helper::getPlateOrder(1), QString());

        app.write_initialData(branchData(plateOrders()));
        QCOMPARE(string_helper::getPlateOrder(1), QStringLiteral("Starters"));  // no language: the first text
        // This replaces the branch data as a whole, so the course names written above are gone
        // from the store.
        app.write_initialData(withLanguageSetting(QStringLiteral("1")));
        QCOMPARE(string_helper::getLangId(), std::optional(1));

        LanguageListModel greek;
        greek.code = QStringLiteral("el");
        app.write_defaultLanguage(greek);  // chosen, but without an id
        // A language without an id does not hide the branch setting, which still gives 1.
        QCOMPARE(string_helper::getLangId(), std::optional(1));
        greek.id = QStringLiteral("2");
        app.write_defaultLanguage(greek);
        QCOMPARE(string_helper::getLangId(), std::optional(2));
    }

    void branchLanguageIsExactlyKeyLanguageInTheFirstGroup()
    {
        // Neither group may match: the first has the key in lower case, and the second has the
        // right key but is not the first group.
        env.session.initialData = branchData(R"({"BranchSettings":[
            {"SettingCategory":"User","Settings":[{"Key":"language","Value":"4"}]},
            {"SettingCategory":"General","Settings":[{"Key":"Language","Value":"5"}]}]})");
        QCOMPARE(string_helper::getLangId(), std::nullopt);
        env.session.initialData = branchData(R"({"BranchSettings":[]})");
        QCOMPARE(string_helper::getLangId(), std::nullopt);
    }

    void textsInTheCurrentLanguage()
    {
        env.session.languageId = QStringLiteral("2");
        QCOMPARE(string_helper::getText(texts())->text, QStringLiteral("Καφές"));
        // No text has language 7, so the first one is used again.
        env.session.languageId = QStringLiteral("7");
        QCOMPARE(string_helper::getText(texts())->text, QStringLiteral("Coffee"));
        QVERIFY(!string_helper::getText({}));

        std::vector<LanguageTextModel> names(2);
        names[0].language = 1;
        names[0].text = QStringLiteral("Starters");
        names[1].language = 7;
        names[1].text = QStringLiteral("Entrantes");
        QCOMPARE(string_helper::getLangText(names), QStringLiteral("Entrantes"));
        env.session.languageId = QStringLiteral("9");
        QCOMPARE(string_helper::getLangText(names), QStringLiteral("Starters"));
        // With language 9 the first entry is the fallback. When its text is missing the result is
        // empty; the search does not go on to the second entry.
        names[0].text.reset();
        QCOMPARE(string_helper::getLangText(names), QString());
        QCOMPARE(string_helper::getLangText({}), QString());
    }

    void productSizes_data()
    {
        QTest::addColumn<QVariant>("sizeId");
        QTest::addColumn<QVariant>("weight");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no weight") << QVariant("kilo") << QVariant() << "Kilo";
        // A weight is written with three decimals and the size's abbreviation in place of its
        // name.
        QTest::newRow("weighed") << QVariant("kilo") << QVariant(1.25) << "1.250 kg";
        // Zero counts as not weighed, so the name is shown.
        QTest::newRow("zero weight") << QVariant("kilo") << QVariant(0.0) << "Kilo";
        QTest::newRow("negative weight") << QVariant("kilo") << QVariant(-1.0) << "kg";
        QTest::newRow("second size") << QVariant("large") << QVariant() << "Large";
        // A size the product does not have gives an empty text, even with a weight.
        QTest::newRow("unknown size") << QVariant("small") << QVariant(1.0) << "";
        QTest::newRow("no size") << QVariant() << QVariant(1.0) << "";
        // With no texts there is no abbreviation either, but the space after the number stays.
        QTest::newRow("size without texts") << QVariant("bare") << QVariant(2.0) << "2.000 ";
    }

    void productSizes()
    {
        QFETCH(QVariant, sizeId);
        QFETCH(QVariant, weight);
        QFETCH(QString, shown);
        // The first text of the kilo size is in language 2 and the second in language 1. Expecting
        // "Kilo" and "kg" with language 1 chosen shows that the first text is taken.
        const auto product = CatalogueProductModel::fromJson(*json::parse(R"({"Sizes":[
            {"ProductSizeId":"kilo","SizeText":[{"Language":2,"Text":"Kilo","Abbreviation":"kg"},{"Language":1,"Text":"Κιλό"}]},
            {"ProductSizeId":"large","SizeText":[{"Language":1,"Text":"Large"}]},
            {"ProductSizeId":"bare"}]})"));
        QVERIFY(product);
        // An invalid QVariant in the table stands for an argument that is not given.
        const std::optional<QString> id = sizeId.isValid() ? std::optional(sizeId.toString()) : std::nullopt;
        const std::optional<double> w = weight.isValid() ? std::optional(weight.toDouble()) : std::nullopt;
        env.session.languageId = QStringLiteral("1");  // the size texts are not matched to the language
        QCOMPARE(string_helper::getProductSize(*product, id, w), shown);
    }

    void courseNamesInTheCurrentLanguage()
    {
        QCOMPARE(string_helper::getPlateOrder(1), QString());  // no branch data yet
        env.session.initialData = branchData(plateOrders());
        env.session.languageId = QStringLiteral("2");
        QCOMPARE(string_helper::getPlateOrder(1), QStringLiteral("Ορεκτικά"));
        env.session.languageId = QStringLiteral("1");
        QCOMPARE(string_helper::getPlateOrder(1), QStringLiteral("Starters"));
        // Course 2 has no text in language 1, so its first text is used.
        QCOMPARE(string_helper::getPlateOrder(2), QStringLiteral("Κυρίως"));
        // A course without texts and a number that no course has both give an empty text.
        QCOMPARE(string_helper::getPlateOrder(3), QString());
        QCOMPARE(string_helper::getPlateOrder(9), QString());
    }

    // The table plan's course names come from a snapshot of the branch data, whatever the language.
    void courseNamesFromTheSnapshot()
    {
        // This early read must not fix the snapshot: once branch data arrives, the same call has
        // to give the name.
        QCOMPARE(settings::plateOrder(1), QStringLiteral("1"));  // read before login
        env.session.initialData = branchData(plateOrders());
        env.session.languageId = QStringLiteral("2");
        // The first text is taken although language 2 is chosen and has its own.
        QCOMPARE(settings::plateOrder(1), QStringLiteral("Starters"));
        // Without a name, the course number itself is shown.
        QCOMPARE(settings::plateOrder(3), QStringLiteral("3"));
        QCOMPARE(settings::plateOrder(9), QStringLiteral("9"));

        env.session.initialData = branchData(R"({"PlateOrders":[{"Value":1,"Text":[{"Language":1,"Text":"Changed"}]}]})");
        // The snapshot was taken at the first read with branch data and keeps its names when that
        // data changes, while string_helper reads the new data at once.
        QCOMPARE(settings::plateOrder(1), QStringLiteral("Starters"));
        QCOMPARE(string_helper::getPlateOrder(1), QStringLiteral("Changed"));
    }
};

QTEST_GUILESS_MAIN(TestRecordText)
#include "tst_record_text.moc"
