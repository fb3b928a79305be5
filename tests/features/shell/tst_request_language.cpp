// Every request whose answer carries display names asks for the user's language, against the
// sample back end: its recorded requests are counted, and the names come back in that language.
// Found in English on the move sheet ("Main hall - T6 → Σάλα - T7") and on the phone's top strip
// ("Βεράντα - B2" beside a plan showing V2): the category and table reads went without it. And a
// language change made on an order leaves the user on it, with everything named anew.
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/service/order_service.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/product/service/product_service.h"
#include "features/receipts/service/receipts_service.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/store_peer.h"

#include <QTest>

class TestRequestLanguage : public QObject {
    Q_OBJECT

    StorePeer peer;

private slots:
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }

    void init() { QVERIFY(peer.resetAndLogIn()); }

    void cleanup() { QVERIFY(peer.settle()); }

    void everyReadOfNamesAsksForTheChosenLanguage_data()
    {
        QTest::addColumn<int>("languageId");
        QTest::addColumn<QString>("terrace");
        QTest::addColumn<QString>("v3");
        // English differs from the branch's Greek in every name; Spanish has no table names of its
        // own, so they fall back to the first the back end gives.
        QTest::newRow("en") << 1 << "Terrace" << "V3";
        QTest::newRow("es") << 3 << "Terraza" << "";
    }

    void everyReadOfNamesAsksForTheChosenLanguage()
    {
        QFETCH(int, languageId);
        QFETCH(QString, terrace);
        QFETCH(QString, v3);
        peer.drive(Locator::get<AppViewModel>().updateAppLanguage(languageId));
        QVERIFY(peer.settle());
        QVERIFY(peer.clearRequests());

        const auto category = peer.drive(TableCategoriesService().fetchTableCategoryById(QStringLiteral("tc-terrace")));
        QVERIFY(category);
        QCOMPARE(string_helper::firstText(category->text), terrace);
        const auto table = peer.drive(TableCategoriesService().fetchTableById(QStringLiteral("v-3")));
        QVERIFY(table);
        if (!v3.isEmpty())
            QCOMPARE(string_helper::firstText(table->text), v3);
        QVERIFY(peer.drive(ProductService().fetchProductById(QStringLiteral("p-greek-salad"), QStringLiteral("ot-dinein"))));
        QVERIFY(peer.drive(OrderService().getOnHoldTakeAwayOrders()));
        const auto receipts = peer.drive(
            ReceiptsService().fetchAllReceipts(ReceiptsViewModel::dayText(QDate::currentDate()), {}, {}, {}));
        QVERIFY(receipts && !receipts->empty() && receipts->front().receiptId);
        QVERIFY(peer.drive(ReceiptsService().getReceiptById(*receipts->front().receiptId)));

        const Json recorded = peer.backend.requests();
        const std::string wanted = "lng=" + std::to_string(languageId);
        QStringList without;
        for (const Json &request : recorded)
            if (request.value("Query", std::string()).find(wanted) == std::string::npos)
                without << QString::fromStdString(request.value("Method", std::string()) + " " + request.value("Path", std::string()));
        QCOMPARE(recorded.size(), std::size_t(6));
        QVERIFY2(without.isEmpty(), qPrintable(without.join(u',')));
    }

    // Found switching the language from V3's order: the table plan opened. The page, the table and
    // its unsent line stay; the table and the plan are read again and named in the new language.
    void aLanguageChangeOnAnOrderStaysThere()
    {
        auto &app = Locator::get<AppViewModel>();
        auto &tables = Locator::get<TableCategoryViewModel>();
        auto &orders = Locator::get<OrderViewModel>();
        QVERIFY(peer.chooseTable(QStringLiteral("v-3")));
        peer.drive(Locator::get<ProductCategoryViewModel>().getProductCategories());
        peer.drive(orders.quickAddToCart(QStringLiteral("p-fries"), std::nullopt, std::nullopt));
        QVERIFY(peer.settle());
        app.write_selectedIndex(4);
        QCOMPARE(string_helper::firstText(tables.selectedTableData()->text), QStringLiteral("Β3"));

        peer.drive(app.updateAppLanguage(1));
        QVERIFY(peer.settle());
        QCOMPARE(app.selectedIndex(), 4);
        QCOMPARE(app.mode(), QStringLiteral("dineIn"));
        QCOMPARE(tables.selectedTable(), QStringLiteral("v-3"));
        QCOMPARE(string_helper::firstText(tables.selectedTableData()->text), QStringLiteral("V3"));
        QStringList rooms;
        for (const auto &category : tables.tableCategories())
            rooms << string_helper::firstText(category.text);
        QVERIFY2(rooms.contains(QStringLiteral("Terrace")) && !rooms.contains(QStringLiteral("Βεράντα")), qPrintable(rooms.join(u',')));
        const OrderModel *order = orders.currentOrderOf(QStringLiteral("v-3"));
        QVERIFY(order && order->orderProducts && order->orderProducts->size() == 1);
        QCOMPARE(order->orderProducts->front().productId, QStringLiteral("p-fries"));
        // Nothing was sent on the way.
        QVERIFY(peer.bodiesOf("POST", QStringLiteral("DineIn/Order")).empty());
    }
};

QTEST_GUILESS_MAIN(TestRequestLanguage)
#include "tst_request_language.moc"
