// Whole flows of the front of house against the sample back end, through the client's services
// and records only: a dine-in order from a free table to its receipt, a card payment polled until
// the terminal approves, the table moves the back end refuses, and a takeaway order held, changed
// and cancelled.
#include "core/helpers/money.h"
#include "core/helpers/record_text.h"
#include "features/order/service/order_service.h"
#include "features/order_settings/service/order_settings_service.h"
#include "features/payment/service/payment_service.h"
#include "features/receipts/service/receipts_service.h"
#include "features/table_categories/service/table_categories_service.h"
#include "support/contract_backend.h"
#include "support/order_drafts.h"
#include "support/service_lookups.h"

#include <QDate>
#include <QTest>

using namespace service_lookups;

namespace {

constexpr int greek = 2;

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

QString nameOf(const std::optional<TextList> &texts)
{
    const auto text = texts ? string_helper::getText(*texts) : std::nullopt;
    return text ? text->text.value_or(QString()) : QString();
}

// The products the catalogue adds with one tap: one size, no modifiers, not weighed.
std::vector<CatalogueProductModel> oneTapProducts(const std::vector<ProductCategoryModel> &catalogue)
{
    std::vector<CatalogueProductModel> found;
    for (const auto &category : catalogue)
        for (const auto &product : category.products.value_or(std::vector<CatalogueProductModel>{}))
            if (product.hasModifiers == false && product.hasWeight == false && product.sizes && product.sizes->size() == 1)
                found.push_back(product);
    return found;
}

std::optional<TableModel> firstFreeTable(const std::vector<TableCategoryModel> &categories)
{
    for (const auto &category : categories)
        for (const auto &table : category.tables.value_or(std::vector<TableModel>{}))
            if (table.isFree() && !table.dineInOrder)
                return table;
    return std::nullopt;
}

std::optional<TableModel> inPlan(const std::vector<TableCategoryModel> &categories, const QString &tableId)
{
    for (const auto &category : categories)
        for (const auto &table : category.tables.value_or(std::vector<TableModel>{}))
            if (table.id == tableId)
                return table;
    return std::nullopt;
}

std::vector<TableCategoryModel> tablePlan() { return await(TableCategoriesService().fetchAllTableCategories(greek)); }

bool isFinished(const OrderModel &order) { return order.orderStatus == 2 || order.orderStatus == 4; }

std::optional<PastReceiptModel> receiptOfTable(const QString &tableName)
{
    for (const auto &row : await(ReceiptsService().fetchAllReceipts(today(), {}, {}, {})).value_or(std::vector<PastReceiptModel>{}))
        if (row.tableText == tableName)
            return row;  // newest first
    return std::nullopt;
}

QStringList productIds(const OrderModel &order)
{
    QStringList ids;
    for (const auto &line : order.orderProducts.value_or(std::vector<OrderProductModel>{}))
        ids.append(line.productId.value_or(QString()));
    return ids;
}

} // namespace

class TestContractFlows : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;
    std::vector<ProductCategoryModel> m_catalogue;
    InitialDataModel m_initialData;

    // A line the catalogue adds with one tap, priced as the order store prices it.
    OrderProductModel pricedDineInLine(const CatalogueProductModel &product)
    {
        OrderProductModel line =
            order_drafts::dineInLine(product, order_drafts::originOrderType(m_initialData, order_origin::dineIn).value_or(QString()));
        line.tmpPrice = await(OrderService().calculateProductPrice(line));
        return line;
    }

    OrderProductModel takeawayLine(const QString &productId)
    {
        OrderProductModel line = order_drafts::takeawayLine(product(m_catalogue, productId).value_or(CatalogueProductModel{}),
                                                            order_drafts::takeawayOrderType(m_initialData));
        line.finalProductPrice = await(OrderService().calculateProductPrice(line));
        return line;
    }

    std::optional<OrderModel> heldOrder(const QString &id)
    {
        for (const auto &order : await(OrderService().getOnHoldTakeAwayOrders()).value_or(std::vector<OrderModel>{}))
            if (order.id == id)
                return order;
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(peer.backend.startError()));
        QVERIFY(peer.resetAndLogIn());
        m_catalogue = catalogue();
        m_initialData = initialData().value_or(InitialDataModel{});
        QVERIFY(!m_catalogue.empty() && m_initialData.paymentType.has_value());
    }
    void init() { QVERIFY(peer.resetAndLogIn()); }

    void aDineInOrderFromAFreeTableToItsReceipt()
    {
        const auto free = firstFreeTable(tablePlan());
        QVERIFY(free.has_value());
        const QString tableId = *free->id;
        const auto products = oneTapProducts(m_catalogue);
        QVERIFY(products.size() >= 2);

        // Two taps on the first product raise its line to 2 and price it again; one tap adds the second.
        OrderProductModel first = pricedDineInLine(products[0]);
        first.quantity = 2;
        first.tmpPrice = await(OrderService().calculateProductPrice(first));
        const OrderProductModel second = pricedDineInLine(products[1]);
        QVERIFY(first.tmpPrice.value_or(0) > 0 && second.tmpPrice.value_or(0) > 0);
        OrderModel order = order_drafts::newDineInOrder(tableId, {first, second});
        if (free->tempText)
            order.dineInData->tableTempText = free->tempText;
        if (free->numberOfPersons)
            order.dineInData->numberOfPersons = free->numberOfPersons;

        const auto placed = await(OrderService().placeOrder(order, std::nullopt));
        QVERIFY2(placed.has_value(), qPrintable(placed.has_value() ? QString() : placed.error()));
        QCOMPARE(placed->orderProducts.value_or(std::vector<OrderProductModel>{}).size(), size_t(2));
        for (const auto &line : *placed->orderProducts) {
            QCOMPARE(line.orderProductStatus, std::optional(order_product_status::sent));
            QVERIFY(line.cartId == first.cartId || line.cartId == second.cartId);
        }
        // What the lines were quoted is what the order costs.
        const Money quoted = Money::fromDouble(*first.tmpPrice) + Money::fromDouble(*second.tmpPrice);
        QCOMPARE(Money::fromDouble(placed->totalPrice.value_or(0)), quoted);

        // The table plan shows the table taken, with the order and what is due.
        const auto taken = inPlan(tablePlan(), tableId);
        QVERIFY(taken && !taken->isFree());
        QVERIFY(taken->dtStampOrderCreated.has_value());
        QCOMPARE(taken->dineInOrder ? taken->dineInOrder->id : std::nullopt, placed->id);
        QCOMPARE(Money::fromDouble(taken->dineInOrder->remainingPrice.value_or(0)), quoted);

        // Paid in full in cash, the order is finished and the table free again.
        const auto cash = paymentTypeId(m_initialData, QStringLiteral("Cash"));
        QVERIFY(cash.has_value());
        const auto paid = await(PaymentService().dineinOrderPayment(placed->id, cash, std::nullopt, quoted, Money()));
        QVERIFY(paid && paid->order && paid->receipt);
        QVERIFY(isFinished(*paid->order));
        QCOMPARE(paid->order->remainingPrice, std::optional(0.0));
        QCOMPARE(paid->receipt->isCardPayment, std::optional(false));
        QVERIFY(table(tableId)->isFree());

        // Its receipt is the newest of the day for that table, with the order's lines.
        const auto row = receiptOfTable(nameOf(free->text));
        QVERIFY(row.has_value());
        QCOMPARE(Money::fromDouble(row->totalPrice), quoted);
        QVERIFY(!row->canceled);
        const auto details = await(ReceiptsService().getReceiptById(*row->receiptId));
        QVERIFY(details && details->order);
        QCOMPARE(productIds(*details->order), productIds(*placed));
        QCOMPARE(details->paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>{}).size(), size_t(1));
        QCOMPARE(details->paymentTypeHistories->front().paymentTypeId, cash);
    }

    void aCardPaymentIsPolledUntilTheTerminalApproves()
    {
        std::optional<QString> card;
        for (const auto &type : *m_initialData.paymentType)
            if (type.isCreditCard)
                card = type.id;
        QVERIFY(card.has_value());
        const auto terminals = await(PaymentService().getPosDevices());
        QVERIFY(terminals.has_value());
        std::optional<PosModel> terminal;
        for (const auto &entry : *terminals)
            if (entry.isAvailable == true && entry.terminalId == QStringLiteral("T-1001"))
                terminal = entry;
        QVERIFY(terminal.has_value());
        QVERIFY(peer.backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", {2, 4, 2, 1}}}));

        const OrderModel due = *tableOrder("t-1");
        const auto started = await(PaymentService().dineinOrderPayment(due.id, card, terminal->terminalId, Money::fromDouble(*due.remainingPrice), Money()));
        QVERIFY(started && started->receipt);
        QCOMPARE(started->receipt->isCardPayment, std::optional(true));
        QVERIFY(started->receipt->cardPaymentResponse.has_value());
        const CardPaymentResponseModel state = *started->receipt->cardPaymentResponse;
        QVERIFY(card_payment_status::isPending(state.cardPaymentStatus.value_or(0)));

        // The payment store asks once a second while the terminal works; the answers are what counts here.
        QList<int> answers;
        for (int poll = 0; poll < 10; ++poll) {
            const auto status = await(PaymentService().getCardPaymentStatus(state));
            QVERIFY(status.has_value());
            answers.append(*status);
            if (!card_payment_status::isPending(*status))
                break;
        }
        QCOMPARE(answers, (QList<int>{2, 4, 2, 1}));

        QVERIFY(table("t-1")->isFree());
        const auto row = receiptOfTable(nameOf(table("t-1")->text));
        QVERIFY(row.has_value());
        QCOMPARE(row->totalPrice, *due.remainingPrice);
    }

    // The same calls with possible arguments pass in the contract tables, so a refusal here is the
    // back end's judgement of the move, not a body it could not read.
    void theBackEndRefusesImpossibleTableMoves_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("move to a taken table") << "move";
        QTest::newRow("merge an order with payments") << "merge";
        QTest::newRow("split a paid line") << "split paid";
        QTest::newRow("split more units than the line has") << "split too many";
    }

    void theBackEndRefusesImpossibleTableMoves()
    {
        QFETCH(QString, action);
        const auto before = tablePlan();
        const OrderModel paidInPart = *tableOrder("t-2");
        std::optional<QString> paidLine;
        for (const auto &line : *paidInPart.orderProducts)
            if (line.orderProductStatus == order_product_status::paid)
                paidLine = line.id;
        const OrderProductModel water = *lineOf(*tableOrder("t-1"), "p-water");  // one unit

        const OrderSettingsService service;
        if (action == QLatin1String("move"))
            QVERIFY(!await(service.moveTable(true, "t-1", "t-2")));
        else if (action == QLatin1String("merge"))
            QCOMPARE(await(service.mergeTable("t-2", "t-1")), 400);
        else if (action == QLatin1String("split paid"))
            QCOMPARE(await(service.splitTable({paidLine.value_or(QString())}, "t-2", "t-7")), 400);
        else
            QCOMPARE(await(service.splitTable({*water.id, *water.id}, "t-1", "t-7")), 400);

        QCOMPARE(peer.env.reporter.reports.size(), 1);
        QCOMPARE(peer.env.reporter.reports.first().second, QStringLiteral("400"));
        QVERIFY(tablePlan() == before);
    }

    void aTakeawayOrderIsHeldChangedAndCancelled()
    {
        // The cart as the takeaway quick add builds it, priced as a whole.
        OrderModel cart = order_drafts::newTakeawayCart({takeawayLine("p-freddo")});
        const auto priced = await(OrderService().calculateTakeawayPrice(cart));
        QVERIFY(priced && !priced->error);
        cart.calculatedPrice = cart.totalPrice = priced->totalPrice;

        // Held under a call name: the cart empties and the order waits on the back end.
        TakeAwayDataModel hold;
        hold.onHold = true;
        hold.callName = QStringLiteral("Άννα");
        cart.takeAwayData = hold;
        const auto id = await(OrderService().createOnHoldTakeAwayOrder(cart));
        QVERIFY(!id.value_or(QString()).isEmpty());
        auto resumed = heldOrder(*id);
        QVERIFY(resumed.has_value());
        QCOMPARE(resumed->totalPrice, priced->totalPrice);
        QCOMPARE(resumed->takeAwayData->callName, hold.callName);

        // Resumed, it takes one more line and is held again.
        resumed->orderProducts->push_back(takeawayLine("p-baklava"));
        const auto changed = await(OrderService().updateOnHoldTakeAwayOrder(*resumed));
        QVERIFY(changed.has_value());
        QCOMPARE(changed->id, id);
        QCOMPARE(productIds(*changed), (QStringList{"p-freddo", "p-baklava"}));

        // Removing one of two lines sends a copy with that line at 0.
        OrderModel withoutFreddo = roundTripCopy(*changed);
        withoutFreddo.orderProducts->front().quantity = 0;
        const auto shorter = await(OrderService().updateOnHoldTakeAwayOrder(withoutFreddo));
        QVERIFY(shorter.has_value());
        QCOMPARE(productIds(*shorter), QStringList{"p-baklava"});

        // Removing the last line cancels the order: it leaves the on-hold list.
        OrderModel last = *shorter;
        last.orderProducts->back().quantity = 0;
        QVERIFY(await(OrderService().cancelOnHoldTakeAwayOrder(last)));
        QVERIFY(!heldOrder(*id).has_value());
        QVERIFY(peer.env.reporter.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestContractFlows)
#include "tst_contract_flows.moc"
