#include "features/payment/service/payment_check.h"

#include "core/helpers/clock.h"
#include "core/models/order/order_lines.h"
#include "features/order/service/order_service.h"
#include "features/receipts/service/receipts_service.h"
#include "features/table_categories/service/table_categories_service.h"

#include <algorithm>

namespace {

// Receipts looked into for a lost takeaway payment, newest first. Ten covers what a counter
// issues while one request waits for its answer.
constexpr std::size_t receiptsLookedAt = 10;

bool sameOrder(const OrderModel &order, const PaymentAttempt &attempt)
{
    return (attempt.orderId && order.id == attempt.orderId) || order_lines::holdsAnyOf(order, attempt.cartIds);
}

PaymentCheck unknown() { return PaymentCheck{PaymentCheck::Result::unknown, std::nullopt}; }

QCoro::Task<PaymentCheck> checkTable(PaymentAttempt attempt)
{
    if (!attempt.tableId)
        co_return unknown();
    const std::optional<TableModel> table = co_await TableCategoriesService().fetchTableById(*attempt.tableId);
    if (!table)
        co_return unknown();
    const std::optional<OrderModel> &order = table->dineInOrder;
    // The order left the table: it has been paid in full.
    if (!order || order->id != attempt.orderId)
        co_return PaymentCheck{PaymentCheck::Result::recorded, std::nullopt};
    if (payment_check::livePayments(*order) > attempt.paymentsBefore)
        co_return PaymentCheck{PaymentCheck::Result::recorded, order};
    co_return PaymentCheck{PaymentCheck::Result::notRecorded, std::nullopt};
}

QCoro::Task<PaymentCheck> checkTakeaway(PaymentAttempt attempt)
{
    const ReceiptsService receipts;
    const QString today = app_clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    // Locals, not braced temporaries, go into co_await (g++ 12).
    const QList<int> origins{order_origin::takeaway};
    const QStringList anyPaymentType;
    const QList<int> anyReceiptType;
    const auto rows = co_await receipts.fetchAllReceipts(today, origins, anyPaymentType, anyReceiptType);
    if (!rows)
        co_return unknown();
    std::size_t lookedAt = 0;
    for (const auto &row : *rows) {
        if (row.canceled || !row.receiptId)
            continue;
        if (++lookedAt > receiptsLookedAt)
            break;
        const auto details = co_await receipts.getReceiptById(*row.receiptId);
        if (!details)
            co_return unknown();
        if (details->order && sameOrder(*details->order, attempt)
            && payment_check::livePayments(*details->order) > attempt.paymentsBefore)
            co_return PaymentCheck{PaymentCheck::Result::recorded, details->order};
    }
    // No receipt: the request may still have saved the order (a card payment waits for its
    // terminal), and paying again must pay that order rather than a new one.
    const auto open = co_await OrderService().getOnHoldTakeAwayOrders();
    if (!open)
        co_return unknown();
    for (const auto &order : *open) {
        if (!sameOrder(order, attempt))
            continue;
        if (payment_check::livePayments(order) > attempt.paymentsBefore)
            co_return PaymentCheck{PaymentCheck::Result::recorded, order};
        co_return PaymentCheck{PaymentCheck::Result::notRecorded, order};
    }
    co_return PaymentCheck{PaymentCheck::Result::notRecorded, std::nullopt};
}

} // namespace

namespace payment_check {

int livePayments(const OrderModel &order)
{
    const auto histories = order.paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>{});
    return int(std::count_if(histories.begin(), histories.end(), [](const PaymentHistoryModel &h) { return h.isCancelled != true; }));
}

QCoro::Task<PaymentCheck> check(PaymentAttempt attempt)
{
    if (attempt.kind == PaymentAttempt::Kind::takeaway)
        co_return co_await checkTakeaway(std::move(attempt));
    co_return co_await checkTable(std::move(attempt));
}

} // namespace payment_check
