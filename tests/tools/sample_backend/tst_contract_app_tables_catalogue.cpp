// The login and shift service, the health check, the table plan and the catalogue, each method
// called through the client's own service against the sample back end: every answer must read
// into its records with what the screens show.
#include "core/helpers/string_helper.h"
#include "features/app/service/app_service.h"
#include "features/auth/service/auth_service.h"
#include "features/product/service/product_service.h"
#include "features/product_categories/service/product_categories_service.h"
#include "features/table_categories/service/table_categories_service.h"
#include "support/contract_backend.h"

#include <QTest>

#include <algorithm>

namespace {

constexpr int greek = 2;

// A localized name with a text to show.
bool named(const std::optional<TextList> &texts)
{
    // Only the first entry is looked at. A missing list, an empty list, an entry without text and
    // an entry with an empty text all give false, so a caller needs no check of its own before
    // passing an optional.
    return texts && !texts->empty() && !texts->front().text.value_or(QString()).isEmpty();
}

template <class T>
size_t sizeOf(const std::optional<std::vector<T>> &list)
{
    // A missing list counts as 0, so a size check on an answer without that list fails with a
    // readable number instead of dereferencing an empty optional.
    return list ? list->size() : 0;
}

} // namespace

// Three lists of cases feed three data-driven tests: the _data slot adds the rows, then Qt Test
// calls the test slot once for each row, with init() before each one, so every case begins from a
// login of its own. The health check and the wrong PIN are plain slots beside them.
class TestContractAppTablesCatalogue : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;

    std::vector<ContractCase> appCases()
    {
        // The list is built anew at each call, once for the rows and again for every run. Only the
        // login case captures this, because it reads the session in peer.
        return {
            {"login",
             [this] {
                 const auto auth = await(AppService().login("device-1", "till-1", "1111"));
                 // A failed QVERIFY returns from the lambda, which is what lets the next lines
                 // dereference the answer. The same order, presence first and contents after,
                 // holds in the cases below.
                 QVERIFY(auth.has_value());
                 QVERIFY(!auth->accessToken.isEmpty());
                 QCOMPARE(auth->fullName.value_or(QString()), QStringLiteral("Μαρία Κωνσταντίνου"));
                 QVERIFY(!auth->branchName.value_or(QString()).isEmpty());
                 QVERIFY(auth->userRights.contains(QStringLiteral("AllowToDeleteSentProducts")));
                 QCOMPARE(auth->userSettings.size(), size_t(1));
                 // A last entry without a value means that the login left no error in force. The
                 // isEmpty() test comes first because last() must not be called on an empty list.
                 QVERIFY(!peer.env.session.authErrors.isEmpty() && !peer.env.session.authErrors.last().has_value());
             }},
            {"getUserCapabilities",
             [] {
                 const auto capabilities = await(AppService().getUserCapabilities());
                 QVERIFY(capabilities.has_value());
                 QCOMPARE(capabilities->endOfShift, std::optional(true));
                 QCOMPARE(capabilities->cashierDeposit, std::optional(true));
             }},
            {"getInitialData",
             [] {
                 const auto data = await(AppService().getInitialData());
                 QVERIFY(data.has_value());
                 QCOMPARE(sizeOf(data->languages), size_t(3));
                 QVERIFY(sizeOf(data->tableStatus) > 0 && sizeOf(data->currency) > 0 && sizeOf(data->plateOrders) > 0);
                 QVERIFY(sizeOf(data->paymentType) > 0 && sizeOf(data->orderTypes) > 0);
                 QCOMPARE(sizeOf(data->orderOrigins), size_t(2));
                 for (const auto &origin : *data->orderOrigins)
                     QVERIFY(origin.value && origin.defaultOrderTypeId);
                 for (const auto &type : *data->paymentType)
                     QVERIFY(type.id && type.key && type.text && !type.text->empty());
                 QVERIFY(data->settingValue("User", "timelimitformanualcardpayment").has_value());
                 QVERIFY(data->settingValue("User", "language").has_value());
             }},
            {"cashierDeposit", [] { QVERIFY(await(AppService().cashierDeposit(12.5))); }},
            {"endOfShift", [] { QVERIFY(await(AppService().endOfShift())); }},
            {"fiscalReport", [] { QVERIFY(await(AppService().fiscalReport(QDateTime::currentDateTime()))); }},
            {"revenueByUser",
             [] {
                 // A deposit made now: the day has a row of the logged-in user whatever the hour.
                 QVERIFY(await(AppService().cashierDeposit(12.5)));
                 const auto rows = await(AppService().revenueByUser(QDateTime::currentDateTime()));
                 QVERIFY(rows.has_value());
                 QVERIFY(!rows->empty());
                 for (const auto &row : *rows)
                     QVERIFY(row.userId && row.firstName && row.lastName && row.numberOfReceipt && row.date);
                 // The answer may hold rows of other users too, so the row is looked up by user id
                 // and not taken from the front. The check against end() has to come before the
                 // dereference.
                 const auto maria = std::find_if(rows->begin(), rows->end(),
                                                 [](const RevenueByUserModel &row) { return row.userId == QStringLiteral("u-maria"); });
                 QVERIFY(maria != rows->end());
                 QCOMPARE(maria->firstName, std::optional<QString>("Μαρία"));
                 // The deposit at the start of this case must be the only one in the row: a second
                 // 12.5 left from an earlier case would make it 25.
                 QCOMPARE(maria->depositAmount, 12.5);
             }},
            {"fiscalPrintRevenueByUser",
             [] { QVERIFY(await(AppService().fiscalPrintRevenueByUser(QDateTime::currentDateTime()))); }},
        };
    }

    std::vector<ContractCase> tableCases()
    {
        return {
            {"fetchAllTableCategories",
             [] {
                 const auto categories = await(TableCategoriesService().fetchAllTableCategories(greek));
                 QCOMPARE(categories.size(), size_t(2));
                 // Counts the taken tables, since the loop skips the free ones. Without the final
                 // check that it is above 0, a plan of free tables only would pass with the order
                 // fields never looked at.
                 int busy = 0;
                 for (const auto &category : categories) {
                     QVERIFY(category.id && named(category.text) && category.color);
                     QVERIFY(sizeOf(category.tables) > 0);
                     for (const auto &table : *category.tables) {
                         QVERIFY(table.id && named(table.text) && table.tableStatus && table.color);
                         QCOMPARE(table.tableCategoryId, category.id);
                         if (table.isFree())
                             continue;
                         ++busy;
                         // The table id goes into the failure message to tell which table lacks
                         // its time; its presence was checked above.
                         QVERIFY2(table.dtStampOrderCreated.has_value(), qPrintable(*table.id));
                         QVERIFY(table.dineInOrder && table.dineInOrder->remainingPrice.value_or(0) > 0);
                     }
                 }
                 QVERIFY(busy > 0);
             }},
            {"fetchTableCategoryById",
             [] {
                 const auto category = await(TableCategoriesService().fetchTableCategoryById("tc-terrace"));
                 QVERIFY(category.has_value());
                 QCOMPARE(category->id, std::optional<QString>("tc-terrace"));
                 QCOMPARE(sizeOf(category->tables), size_t(6));
             }},
            {"fetchTableById",
             [] {
                 const auto table = await(TableCategoriesService().fetchTableById("t-3"));
                 QVERIFY(table.has_value());
                 QCOMPARE(table->numberOfPersons, std::optional(5));
                 QCOMPARE(table->tempText.value_or(QString()), QStringLiteral("Οικογένεια Παπαδόπουλου"));
                 QVERIFY(table->tagTexts && !table->tagTexts->isEmpty());
                 QVERIFY(table->orderTypeIds && !table->orderTypeIds->isEmpty());
                 QVERIFY(table->dtStampOrderCreated.has_value());
                 QVERIFY(table->dineInOrder.has_value());
                 const OrderModel &order = *table->dineInOrder;
                 QVERIFY(order.id && order.dtStamp && order.comments && order.customer);
                 // Without dineInData the left side becomes an empty optional, which differs from
                 // t-3, so the comparison fails instead of reading through a missing record.
                 QCOMPARE(order.dineInData ? order.dineInData->tableId : std::nullopt, std::optional<QString>("t-3"));
                 QVERIFY(order.totalPrice.value_or(0) > 0);
                 // Nothing of this order is paid yet, so what remains equals the total.
                 QCOMPARE(order.remainingPrice, order.totalPrice);
                 QCOMPARE(sizeOf(order.orderProducts), size_t(5));
                 for (const auto &line : *order.orderProducts) {
                     QVERIFY(line.id && line.productId && line.productSizeId && line.cartId && line.quantity);
                     QCOMPARE(line.orderProductStatus, std::optional(3));
                     QVERIFY(named(line.orderTypeName));
                     QVERIFY(line.dtInitial && line.totalProductsPrice.value_or(0) > 0);
                     QVERIFY(line.dineInOrderProductData.has_value());
                 }
             }},
        };
    }

    std::vector<ContractCase> catalogueCases()
    {
        return {
            {"fetchAllProductCategories",
             [] {
                 const auto categories = await(ProductCategoriesService().fetchAllProductCategories(greek));
                 QCOMPARE(categories.size(), size_t(5));
                 size_t products = 0;
                 // These two are gathered over the whole catalogue: a single category need not
                 // have a product of either kind, but the 40 together must have at least one of
                 // each.
                 bool anyModifiers = false;
                 bool anyWeighed = false;
                 for (const auto &category : categories) {
                     QVERIFY(category.id && named(category.text) && category.color);
                     // A category without a product list counts as having none and does not fail
                     // here; the total of 40 would show the loss. value_or() returns a copy, which
                     // the range-for keeps alive for the whole loop.
                     for (const auto &product : category.products.value_or(std::vector<CatalogueProductModel>{})) {
                         ++products;
                         // hasModifiers and hasWeight are tested here for being present, not for
                         // being true: a product with false in both passes.
                         QVERIFY(product.id && named(product.text) && product.hasModifiers && product.hasWeight);
                         QVERIFY2(sizeOf(product.sizes) > 0, qPrintable(*product.id));
                         QVERIFY(product.sizes->front().productSizeId && product.sizes->front().price);
                         // The flag and the list have to agree in one product: a true flag with an
                         // empty list does not count.
                         anyModifiers |= *product.hasModifiers && sizeOf(product.modifiers) > 0;
                         anyWeighed |= *product.hasWeight;
                     }
                 }
                 QCOMPARE(products, size_t(40));
                 QVERIFY(anyModifiers && anyWeighed);
             }},
            {"fetchProductById",
             [] {
                 const auto product = await(ProductService().fetchProductById("p-greek-salad", "ot-takeaway"));
                 QVERIFY(product.has_value());
                 QCOMPARE(product->id, std::optional<QString>("p-greek-salad"));
                 QVERIFY(named(product->text) && sizeOf(product->sizes) > 0);
                 QVERIFY(sizeOf(product->modifiers) > 0 && sizeOf(product->qualifiers) > 0);
                 for (const auto &modifier : *product->modifiers)
                     QVERIFY(modifier.id && named(modifier.text));
                 for (const auto &qualifier : *product->qualifiers)
                     QVERIFY(qualifier.id && named(qualifier.text));
             }},
        };
    }

private slots:
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
    void init() { QVERIFY(peer.resetAndLogIn()); }

    void appService_data() { addContractRows(appCases()); }
    void appService() { runContractRow(peer, appCases()); }

    void checkHealth() { QVERIFY(await(AuthService().checkHealth(peer.backend.baseUrl()))); }

    // A wrong PIN is a 404: the PIN entry says so in the user's language (its "ErrorCode" is
    // logged only).
    void aWrongPinIsRefused()
    {
        QVERIFY(!await(AppService().login("device-1", "till-1", "0000")).has_value());
        // On an empty list the index is -1, for which QList::value() gives an empty optional and
        // not an assertion; the text is then empty and the comparison fails.
        QCOMPARE(peer.env.session.authErrors.value(peer.env.session.authErrors.size() - 1).value_or(QString()),
                 QStringLiteral("Invalid pin code"));
        // Exactly one report: the refused login adds it, and the successful login in init() must
        // leave none, or first() would not be the refusal.
        QCOMPARE(peer.env.reporter.reports.size(), 1);
        QCOMPARE(peer.env.reporter.reports.first().second, QStringLiteral("404"));
    }

    void tableCategoriesService_data() { addContractRows(tableCases()); }
    void tableCategoriesService() { runContractRow(peer, tableCases()); }

    void catalogueServices_data() { addContractRows(catalogueCases()); }
    void catalogueServices() { runContractRow(peer, catalogueCases()); }
};

// Runs on a QCoreApplication, so the tests need no display but still have an event loop for the
// network calls.
QTEST_GUILESS_MAIN(TestContractAppTablesCatalogue)
#include "tst_contract_app_tables_catalogue.moc"
