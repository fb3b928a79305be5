// The catalogue screens' rules: where a product tap leads, the colour of a product tile, the two
// grids' models over the catalogue store, and the weighed-product keypad and its ADD.
#include "app/store_registry.h"
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/catalogue_grid_model.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/product_categories/viewmodel/product_tap_opener.h"
#include "features/product_categories/viewmodel/weight_entry_state.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

CatalogueProductModel product(const Json &json) { return *CatalogueProductModel::fromJson(json); }

// Two categories: "Drinks" (a colour, products without their own category colour) and "Food"
// (no colour, one product with its own category colour).
std::vector<ProductCategoryModel> catalogue()
{
    const Json json = Json::parse(R"([
        {"Id":"c1","Color":"#101010","Text":[{"Language":1,"Text":"Drinks"},{"Language":2,"Text":"Ποτά"}],
         "Products":[{"Id":"p1","Text":[{"Language":1,"Text":"Cola"}],"Color":"#eeeeee"},
                     {"Id":"p2","Text":[{"Language":1,"Text":"Water"}]}]},
        {"Id":"c2","Text":[{"Language":1,"Text":"Food"}],
         "Products":[{"Id":"p3","Text":[{"Language":1,"Text":"Souvlaki"}],"ProductCategoryColor":"#ffffff"}]}])");
    std::vector<ProductCategoryModel> categories;
    for (const auto &entry : json)
        categories.push_back(*ProductCategoryModel::fromJson(entry));
    return categories;
}

// Fills the store directly, without a service request. It needs both lists: the categories with
// their own products, and the flat directory of p1, p2 and p3 in category order.
void loadCatalogue()
{
    auto &store = Locator::get<ProductCategoryViewModel>();
    const auto categories = catalogue();
    store.write_productCategories(categories);
    std::vector<CatalogueProductModel> directory;
    for (const auto &category : categories)
        directory.insert(directory.end(), category.products->begin(), category.products->end());
    store.write_productList(ProductList(directory));
}

// Reads one role down the rows as text. A role without a value comes out as an empty text and
// still takes its place, so the list has one entry for each row; the colour checks rely on that
// for "Water".
QStringList names(const QAbstractItemModel &model, int role)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.data(model.index(row, 0), role).toString());
    return shown;
}

} // namespace

class TestCatalogueScreens : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // category, colour or search left by another. Store references must therefore be fetched
    // inside a test, not kept across tests.
    void init() { StoreRegistry::resetForTesting(); }

    void tapRoutes_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("autoAdd");
        QTest::addColumn<int>("route");
        // The routes travel as ints, so the enum needs no metatype to be a column.
        const int quick = int(product_tap::Route::QuickAdd);
        const int weight = int(product_tap::Route::WeightDialog);
        const int screen = int(product_tap::Route::ProductScreen);
        const QString oneSize = QStringLiteral(R"("Sizes":[{"ProductSizeId":"s1"}])");
        const QString twoSizes = QStringLiteral(R"("Sizes":[{"ProductSizeId":"s1"},{"ProductSizeId":"s2"}])");
        // Adds the braces itself, so the fields must be given without them. The flag texts that
        // end in a comma rely on a size list being joined on.
        auto row = [](const char *name, const QString &fields, bool autoAdd, int route) {
            QTest::newRow(name) << QStringLiteral("{") + fields + QStringLiteral("}") << autoAdd << route;
        };
        // The one combination that adds at once: both flags explicitly false, exactly one size,
        // and auto add on. The rows after it change one of these at a time, and those that are not
        // weighed lead to the product screen.
        row("simple, auto add", R"("HasModifiers":false,"HasWeight":false,)" + oneSize, true, quick);
        row("simple, auto add off", R"("HasModifiers":false,"HasWeight":false,)" + oneSize, false, screen);
        row("simple, two sizes", R"("HasModifiers":false,"HasWeight":false,)" + twoSizes, true, screen);
        row("simple, no size list", R"("HasModifiers":false,"HasWeight":false)", true, screen);
        row("with modifiers", R"("HasModifiers":true,"HasWeight":false,)" + oneSize, true, screen);
        row("weighed", R"("HasModifiers":false,"HasWeight":true,)" + oneSize, true, weight);
        // Neither the auto-add setting nor a second size matters for a weighed product without
        // modifiers: the weight dialog opens all the same.
        row("weighed, auto add off", R"("HasModifiers":false,"HasWeight":true,)" + twoSizes, false, weight);
        // Modifiers win over weight, so the product screen opens and not the dialog.
        row("weighed with modifiers", R"("HasModifiers":true,"HasWeight":true,)" + oneSize, true, screen);
        // Absent flags are neither false nor true.
        row("flags absent", oneSize, true, screen);
        row("weighed, modifiers flag absent", R"("HasWeight":true,)" + oneSize, true, screen);
    }

    void tapRoutes()
    {
        QFETCH(QString, json);
        QFETCH(bool, autoAdd);
        QFETCH(int, route);
        QCOMPARE(int(product_tap::routeFor(product(Json::parse(json.toStdString())), autoAdd)), route);
    }

    void tileColourChain_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QVariant>("tapped");
        QTest::addColumn<QVariant>("colour");
        QTest::newRow("own category colour first")
            << R"({"ProductCategoryColor":"#111111","Color":"#333333"})" << QVariant("#222222") << QVariant("#111111");
        QTest::newRow("then the tapped category")
            << R"({"Color":"#333333"})" << QVariant("#222222") << QVariant("#222222");
        QTest::newRow("then its own colour") << R"({"Color":"#333333"})" << QVariant() << QVariant("#333333");
        // Empty texts stand at the first two links of the chain, and both must be skipped to reach
        // #333333. The tapped colour is passed as a present but empty text here, unlike the
        // invalid variant of the row above.
        QTest::newRow("an empty text counts as none")
            << R"({"ProductCategoryColor":"","Color":"#333333"})" << QVariant("") << QVariant("#333333");
        QTest::newRow("nothing") << R"({})" << QVariant() << QVariant();
    }

    void tileColourChain()
    {
        QFETCH(QString, json);
        QFETCH(QVariant, tapped);
        QFETCH(QVariant, colour);
        // Only an invalid variant becomes "no colour"; an empty text is passed on as it is, so
        // that the rule under test has to deal with it.
        const auto tappedColour = tapped.isValid() ? std::optional(tapped.toString()) : std::nullopt;
        const auto chosen = catalogue_tiles::productTileColor(product(Json::parse(json.toStdString())), tappedColour);
        QCOMPARE(chosen ? QVariant(*chosen) : QVariant(), colour);
    }

    void categoryGridFollowsTheStore()
    {
        TestClock clock;
        CategoryGridModel grid;
        // Grid and spy exist before the load, so the single count shows that the grid follows the
        // store by itself, and that writing the product directory after the categories does not
        // announce a second change.
        QSignalSpy counts(&grid, &CategoryGridModel::countChanged);
        loadCatalogue();
        QCOMPARE(counts.count(), 1);
        QCOMPARE(names(grid, CategoryGridModel::NameRole), QStringList({"Drinks", "Food"}));
        // The name turns white on the dark #101010 of "Drinks". "Food" has no colour, so its tile
        // colour is an invalid QColor rather than some default.
        QCOMPARE(grid.data(grid.index(0), CategoryGridModel::NameColorRole).value<QColor>(), QColor(Qt::white));
        QVERIFY(!grid.data(grid.index(1), CategoryGridModel::TileColorRole).value<QColor>().isValid());

        // A tap selects the category (the pulse ends 50 ms later) and keeps its colour for the
        // product tiles.
        QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
        grid.choose(0);
        auto &store = Locator::get<ProductCategoryViewModel>();
        QCOMPARE(store.selectedProductCategory(), QStringLiteral("c1"));
        // The flag is up only while the pulse lasts. It is checked before the clock moves, and
        // must be down again once the 50 ms have passed.
        QVERIFY(store.updateProductList());
        QCOMPARE(Locator::get<TableCategoryViewModel>().selectedCategoryColor(), QStringLiteral("#101010"));
        QVERIFY(grid.data(grid.index(0), CategoryGridModel::SelectedRole).toBool());
        QVERIFY(!grid.data(grid.index(1), CategoryGridModel::SelectedRole).toBool());
        QCOMPARE(grid.selectedFirstText(), QStringLiteral("Drinks"));
        QVERIFY(!changed.isEmpty());
        clock.advance(50ms);
        QVERIFY(!store.updateProductList());

        // A category without colour clears the fall-back colour.
        grid.choose(1);
        // The colour is held in the table category store, outside the catalogue store, so without
        // this clearing the products of "Food" would take on the #101010 of "Drinks".
        QVERIFY(!Locator::get<TableCategoryViewModel>().selectedCategoryColor());
        clock.advance(50ms);

        // Upper case on request, accents folded.
        PreferencesModel preferences = Locator::get<AppViewModel>().preferences();
        // The preferences are copied, changed and written back as a whole. The grid must then show
        // the new names without another load of the catalogue.
        preferences.categoryIsUppercase = true;
        Locator::get<AppViewModel>().write_preferences(preferences);
        QCOMPARE(names(grid, CategoryGridModel::NameRole), QStringList({"DRINKS", "FOOD"}));
    }

    void productGridShowsTheChosenCategoryOrTheSearch()
    {
        TestClock clock;
        loadCatalogue();
        ProductGridModel grid;
        // A loaded catalogue is not enough: until a category is chosen or a search runs, the grid
        // has no rows.
        QCOMPARE(grid.count(), 0);
        auto &store = Locator::get<ProductCategoryViewModel>();
        CategoryGridModel categories;
        // Chosen through the category grid and not on the store, because the tap also keeps the
        // category's colour, which the checks on the tile colours need.
        categories.choose(0);
        clock.advance(50ms);
        QCOMPARE(names(grid, ProductGridModel::NameRole), QStringList({"Cola", "Water"}));
        // The rows are the store's own products, not copies.
        QCOMPARE(grid.productAt(0), &store.selectedProductCategoryProducts()->front());

        // Colours: the tapped category's colour where the product has no category colour of its
        // own, and then its own colour when no category colour is kept.
        QCOMPARE(names(grid, ProductGridModel::HexColorRole), QStringList({"#101010", "#101010"}));
        // Clearing the kept colour must repaint both rows with one dataChanged. "Cola" then falls
        // back to its own #eeeeee, light enough for a black name, and "Water" has no colour left.
        QSignalSpy recoloured(&grid, &QAbstractItemModel::dataChanged);
        Locator::get<TableCategoryViewModel>().setSelectedCategoryColor(QVariant());
        QCOMPARE(recoloured.count(), 1);
        QCOMPARE(names(grid, ProductGridModel::HexColorRole), QStringList({"#eeeeee", ""}));
        QCOMPARE(grid.data(grid.index(0), ProductGridModel::NameColorRole).value<QColor>(), QColor(Qt::black));

        // A search shows its results, whatever category is chosen, with the colour chain too.
        Locator::get<TableCategoryViewModel>().setSelectedCategoryColor(QStringLiteral("#101010"));
        // The match comes from "Food" while "Drinks" is still the chosen category. Its own
        // category colour, #ffffff, goes before the kept #101010.
        store.productSearch(QStringLiteral("souv"));
        QCOMPARE(names(grid, ProductGridModel::NameRole), QStringList({"Souvlaki"}));
        QCOMPARE(names(grid, ProductGridModel::HexColorRole), QStringList({"#ffffff"}));
        // Only "Water" contains these letters, yet both products of "Drinks" are expected: this
        // text does not filter, and the grid goes back to the chosen category.
        store.productSearch(QStringLiteral("wa"));
        QCOMPARE(names(grid, ProductGridModel::NameRole), QStringList({"Cola", "Water"}));

        // A category that no loaded category has: no products.
        startDetachedChoice(QStringLiteral("gone"));
        clock.advance(50ms);
        QCOMPARE(grid.count(), 0);
        // Row 0 does not exist here, and asking for its id gives an empty text.
        QCOMPARE(grid.productIdAt(0), QString());
    }

    void weightKeypad_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kilograms");
        // The text is a weight in grams and digits are appended to the starting 0: "02", "025",
        // "0250", which is 250 g or 0.25 kg.
        QTest::newRow("2 5 0") << "0" << QStringList{"2", "5", "0"} << "0250" << 0.25;
        // A fraction key replaces the text, while a digit is appended to it: "0" becomes "500",
        // then "5005", which is 5.005 kg.
        QTest::newRow("half then 5") << "0" << QStringList{"1/2", "5"} << "5005" << 5.005;
        QTest::newRow("quarter, one") << "0" << QStringList{"1/4"} << "250" << 0.25;
        QTest::newRow("one unit") << "0" << QStringList{"1/1"} << "1000" << 1.0;
        QTest::newRow("the digit 1") << "0" << QStringList{"1"} << "01" << 0.001;
        QTest::newRow("00") << "0" << QStringList{"0"} << "00" << 0.0;
        QTest::newRow("back on 05") << "05" << QStringList{"back"} << "0" << 0.0;
        // The text never becomes empty through "back": the last character left is a 0.
        QTest::newRow("back on 0") << "0" << QStringList{"back"} << "0" << 0.0;
        QTest::newRow("back on 250") << "250" << QStringList{"back"} << "25" << 0.025;
        QTest::newRow("C") << "0250" << QStringList{"C"} << "0" << 0.0;
        // The limit leaves out the leading 0: five nines fit after it, and the sixth nine and the
        // "00" are ignored, not cut to size.
        QTest::newRow("five digits at most") << "0" << QStringList{"9", "9", "9", "9", "9", "9", "00"} << "099999" << 99.999;
        // Eight characters in all, but only the five from the 1 onwards count towards the limit.
        QTest::newRow("leading zeros do not count") << "0" << QStringList{"0", "0", "1", "2", "3", "4", "5"} << "00012345" << 12.345;
        QTest::newRow("unknown key") << "0250" << QStringList{"x"} << "0250" << 0.25;
    }

    void weightKeypad()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(double, kilograms);
        QString amount = start;
        for (const auto &key : keys)
            amount = weight_entry::pressKey(amount, key);
        QCOMPARE(amount, text);
        // QCOMPARE allows doubles a small relative difference, which is nothing at all against 0,
        // so an amount of zero has to come out as exactly 0.
        QCOMPARE(weight_entry::kilograms(amount), kilograms);
    }

    void weightAdd_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("canAdd");
        // Invalid when no weight is to be sent, either because ADD is barred or because the chosen
        // size is not weighed.
        QTest::addColumn<QVariant>("weight");
        // "w1" and "w2" are weighed, "plain" is not.
        QTest::newRow("no size chosen") << true << QVariant() << "0250" << false << QVariant();
        QTest::newRow("weighed, nothing typed") << true << QVariant("w1") << "0" << false << QVariant();
        // Typing zeros is not enough: the amount has to be above 0 g, not merely different from
        // the starting "0".
        QTest::newRow("weighed, 0 g") << true << QVariant("w1") << "00" << false << QVariant();
        QTest::newRow("weighed, 250 g") << true << QVariant("w1") << "0250" << true << QVariant(0.25);
        // The chosen size decides, not the first in the list or the first weighed one.
        QTest::newRow("second weighed size needs a weight too") << true << QVariant("w2") << "0" << false << QVariant();
        QTest::newRow("second weighed size") << true << QVariant("w2") << "500" << true << QVariant(0.5);
        QTest::newRow("plain size, at once") << true << QVariant("plain") << "0" << true << QVariant();
        // The 250 g typed do not go along with a size that is not weighed, though the product has
        // weighed sizes too.
        QTest::newRow("plain size sends no weight") << true << QVariant("plain") << "0250" << true << QVariant();
        QTest::newRow("embedded, nothing typed") << false << QVariant("w1") << "0" << false << QVariant();
        QTest::newRow("embedded, 0 g") << false << QVariant("w1") << "000" << false << QVariant();
        QTest::newRow("embedded, 1.5 kg") << false << QVariant("w1") << "1500" << true << QVariant(1.5);
        // The limit of five digits is checked here again, apart from the keypad, so a longer
        // amount that arrives some other way can neither be added nor sent.
        QTest::newRow("six digits") << false << QVariant("w1") << "123456" << false << QVariant();
    }

    void weightAdd()
    {
        QFETCH(bool, standalone);
        QFETCH(QVariant, size);
        QFETCH(QString, amount);
        QFETCH(bool, canAdd);
        QFETCH(QVariant, weight);
        const auto item = product(Json::parse(R"({"Id":"p","Sizes":[
            {"ProductSizeId":"w1","IsWeight":true,"SizeText":[{"Text":"Kilo","Abbreviation":"kg"}]},
            {"ProductSizeId":"plain"},{"ProductSizeId":"w2","IsWeight":true}]})"));
        const auto sizeId = size.isValid() ? std::optional(size.toString()) : std::nullopt;
        QCOMPARE(weight_entry::canAdd(standalone, item, sizeId, amount), canAdd);
        const auto sent = weight_entry::weightToSend(standalone, item, sizeId, amount);
        QCOMPARE(sent ? QVariant(*sent) : QVariant(), weight);
        // The abbreviation comes from "w1", the only size with a text, and stays "kg" whichever
        // size the row chooses.
        QCOMPARE(weight_entry::unit(item), QStringLiteral("kg"));
    }

private:
    // Starts the choice without waiting for it, so control returns to the test, which moves its
    // own clock past the 50 ms pulse.
    static void startDetachedChoice(const QString &id)
    {
        startDetached(Locator::get<ProductCategoryViewModel>().setSelectedProductCategory(id));
    }
};

// Runs on a QCoreApplication: the models and QColor need no window system, so these tests need no
// display.
QTEST_GUILESS_MAIN(TestCatalogueScreens)

#include "tst_catalogue_screens.moc"
