// Where a new line goes, by every way of adding one: the catalogue's quick add, the weight
// dialog's ADD and the product screen's SAVE (new and edited lines). Only the dine-in service
// with a chosen table puts a line on a table; every other mode leaves the tables alone.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/add_target_rules.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_screen_opener.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/product_categories/viewmodel/product_tap_opener.h"
#include "features/product_categories/viewmodel/weight_entry_state.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QTest>

#include <memory>

namespace {

const QString table = QStringLiteral("t1");

// Cola: one size, no extras (a quick add); lamb: sold by weight.
const char *catalogueJson = R"([{"Id":"c1","Text":[{"Language":1,"Text":"All"}],"Products":[
    {"Id":"p-cola","Text":[{"Language":1,"Text":"Cola"}],"HasModifiers":false,"HasWeight":false,
     "Sizes":[{"ProductSizeId":"s-cola","Price":2.5}]},
    {"Id":"p-lamb","Text":[{"Language":1,"Text":"Lamb"}],"HasModifiers":false,"HasWeight":true,
     "Sizes":[{"ProductSizeId":"s-lamb-kg","Price":32.0,"IsWeight":true}]}]}])";

// The ways of adding; each starts one add and returns once the store has done with it.
enum class Path { TapQuickAdd, WeightAdd, SaveNewLine, SaveEditedLine };

} // namespace

Q_DECLARE_METATYPE(Path)

class TestAddRouting : public QObject {
    Q_OBJECT

    TestEnvironment env;
    std::unique_ptr<TestClock> clock;

    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    ProductViewModel &products() { return Locator::get<ProductViewModel>(); }

    std::size_t tableLines()
    {
        const OrderModel *local = orders().currentOrderOf(table);
        return local && local->orderProducts ? local->orderProducts->size() : 0;
    }

    // The product screen holding cola with a new line (or, for an edit, the table's line "edited").
    void configureCola(bool edit)
    {
        products().write_product(*CatalogueProductModel::fromJson(Json::parse(R"({"Id":"p-cola","Sizes":[{"ProductSizeId":"s-cola"}]})")));
        if (!edit) {
            products().createCartProduct();
            return;
        }
        OrderProductModel line = *OrderProductModel::fromJson(
            Json::parse(R"({"CartId":"edited","ProductId":"p-cola","OrderProductStatus":0,"Quantity":1})"));
        products().write_cartProduct(line);
    }

    // Lets the reloads that an add starts without waiting run out; none reaches a back end here.
    void settle()
    {
        for (int i = 0; i < 50 && (orders().isLoading() || clock->pendingWaits() > 0); ++i) {
            QTest::qWait(1);
            if (clock->pendingWaits() > 0)
                clock->advance(std::chrono::milliseconds(clock->nextWaitIn()));
        }
    }

    void add(Path path)
    {
        switch (path) {
        case Path::TapQuickAdd:
            QCoro::waitFor(ProductTapFlow::instance().tapProduct(QStringLiteral("p-cola")));
            break;
        case Path::WeightAdd: {
            const QVariant lamb = QVariant::fromValue(*Locator::get<ProductCategoryViewModel>().productById(QStringLiteral("p-lamb")));
            WeightEntry().add(true, lamb, QStringLiteral("s-lamb-kg"), QStringLiteral("0500"));
            break;
        }
        case Path::SaveNewLine:
            configureCola(false);
            ProductScreen().save(QStringLiteral("view"), true);
            break;
        case Path::SaveEditedLine:
            configureCola(true);
            ProductScreen().save(QStringLiteral("edit"), true);
            break;
        }
        settle();
        QVERIFY(!orders().isLoading());
    }

private slots:
    void init()
    {
        StoreRegistry::resetForTesting();
        clock = std::make_unique<TestClock>();
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        std::vector<ProductCategoryModel> categories;
        std::vector<CatalogueProductModel> directory;
        for (const auto &entry : Json::parse(catalogueJson)) {
            categories.push_back(*ProductCategoryModel::fromJson(entry));
            directory.insert(directory.end(), categories.back().products->begin(), categories.back().products->end());
        }
        catalogue.write_productCategories(categories);
        catalogue.write_productList(ProductList(directory));
        AppSettingsModel settings;
        settings.autoAdd = true;
        app().write_appSettings(settings);
        Locator::get<TableCategoryViewModel>().write_selectedTable(table);
        // The table holds the line an edit replaces.
        OrderModel local = *OrderModel::fromJson(Json::parse(R"({"DineInData":{"TableId":"t1"},"OrderProducts":[
            {"CartId":"edited","ProductId":"p-cola","OrderProductStatus":0,"Quantity":1}]})"));
        orders().write_currentOrders({local});
    }

    void cleanup()
    {
        settle();
        clock.reset();
    }

    void theRule_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("tableChosen");
        QTest::addColumn<int>("target");
        const int onTable = int(order_add::Target::Table);
        const int cart = int(order_add::Target::TakeawayCart);
        QTest::newRow("dine-in, a table") << "dineIn" << true << onTable;
        QTest::newRow("dine-in, no table") << "dineIn" << false << int(order_add::Target::NoTable);
        QTest::newRow("takeaway") << "Takeaway" << true << cart;
        QTest::newRow("delivery, a table chosen earlier") << "Delivery" << true << cart;
        QTest::newRow("a page title") << "Receipts" << true << cart;
        QTest::newRow("no mode") << "" << false << cart;
    }

    void theRule()
    {
        QFETCH(QString, mode);
        QFETCH(bool, tableChosen);
        QFETCH(int, target);
        QCOMPARE(int(order_add::targetFor(mode, tableChosen)), target);
    }

    void everyPathKeepsToTheRule_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("mode");
        // What the table's local order holds afterwards (it starts with one line), and the
        // takeaway cart (it starts empty).
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("cartLines");
        const QList<std::pair<const char *, Path>> paths = {{"quick add", Path::TapQuickAdd},
                                                            {"weight ADD", Path::WeightAdd},
                                                            {"SAVE new", Path::SaveNewLine},
                                                            {"SAVE edited", Path::SaveEditedLine}};
        for (const auto &[name, path] : paths) {
            // An edit replaces the table's line; every other add is one more line.
            const bool edit = path == Path::SaveEditedLine;
            QTest::addRow("%s, dine-in", name) << path << "dineIn" << (edit ? 1 : 2) << 0;
            for (const char *mode : {"Takeaway", "Delivery", "Receipts"})
                QTest::addRow("%s, %s", name, mode) << path << mode << 1 << 1;
        }
    }

    void everyPathKeepsToTheRule()
    {
        QFETCH(Path, path);
        QFETCH(QString, mode);
        QFETCH(int, lines);
        QFETCH(int, cartLines);
        app().write_mode(mode);
        add(path);
        QCOMPARE(int(tableLines()), lines);
        const auto &cart = orders().currentTakeawayOrders();
        QCOMPARE(cart.empty() || !cart.front().orderProducts ? 0 : int(cart.front().orderProducts->size()), cartLines);
        const OrderModel *local = orders().currentOrderOf(table);
        if (mode == u"dineIn" && path == Path::SaveEditedLine)
            QVERIFY(local->orderProducts->front().cartId != QStringLiteral("edited"));
        if (mode == u"dineIn" && path == Path::WeightAdd)
            QCOMPARE(local->orderProducts->back().weight, 0.5);
    }

    void dineInWithoutATableAddsNothingAndSaysSo_data()
    {
        QTest::addColumn<Path>("path");
        QTest::newRow("quick add") << Path::TapQuickAdd;
        QTest::newRow("weight ADD") << Path::WeightAdd;
        QTest::newRow("SAVE new") << Path::SaveNewLine;
    }

    void dineInWithoutATableAddsNothingAndSaysSo()
    {
        QFETCH(Path, path);
        app().write_mode(QStringLiteral("dineIn"));
        Locator::get<TableCategoryViewModel>().write_selectedTable(std::nullopt);
        add(path);
        QCOMPARE(int(tableLines()), 1);
        QVERIFY(app().snackMessage());
        QCOMPARE(app().snackMessage()->message, QStringLiteral("Choose a table first"));
        // A configured line stays on the product screen's store, not lost.
        if (path == Path::SaveNewLine)
            QVERIFY(products().cartProduct());
    }
};

QTEST_GUILESS_MAIN(TestAddRouting)

#include "tst_add_routing.moc"
