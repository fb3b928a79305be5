/*
 * Derives what the dine-in screens show from the session's selected table, the order and payment
 * stores and the app mode. The getters compute their values afresh on each read, going through
 * table() and order(), which give null when there is nothing to read. Signals of the stores are
 * merged into one changed signal that makes the bindings read again. Only the two busy flags are
 * copied here, and settle() updates them with a delay so that short flickers stay unseen.
 */
#include "features/order/viewmodel/dine_in_order_facts_state.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/money.h"
#include "core/helpers/number_format.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_page_rules.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"

#include <algorithm>

namespace {

AppViewModel &app() { return Locator::get<AppViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
PaymentViewModel &payments() { return Locator::get<PaymentViewModel>(); }
DineInSession &session() { return Locator::get<DineInSession>(); }

// Only a missing number gives the dash; a number 0 is shown as "0".
QString numberOrDash(const std::optional<int> &number) { return number ? QString::number(*number) : QStringLiteral("-"); }

// The back end writes an order's discount percentage as "10%", and "0%" (or nothing) on every order
// without one. A text that is no number is taken as given.
bool givesPercentage(const std::optional<QString> &text)
{
    if (!text)
        return false;
    // Spaces are trimmed on both sides of the removal, so " 10 % " becomes "10" and a lone "%"
    // becomes empty, which counts as no percentage.
    QString number = text->trimmed();
    number.remove(QLatin1Char('%'));
    number = number.trimmed();
    if (number.isEmpty())
        return false;
    bool isNumber = false;
    const double value = number.toDouble(&isNumber);
    // "0%" reads as 0 and gives false, "10%" gives true. A failed conversion also yields 0, so
    // isNumber has to be asked first, or a text such as "staff" would be lost.
    return !isNumber || value != 0.0;
}

} // namespace

DineInOrderFacts::DineInOrderFacts(QObject *parent) : QObject(parent)
{
    const auto redraw = [this] { Q_EMIT changed(); };
    connect(&session(), &DineInSession::selectedTableDataChanged, this, redraw);
    connect(&app(), &AppViewModel::modeChanged, this, redraw);
    for (const auto signal : {&OrderViewModel::currentOrdersChanged, &OrderViewModel::orderProductsChanged})
        connect(&orders(), signal, this, redraw);
    // Read once the action that changed them has yielded.
    for (const auto signal : {&OrderViewModel::isLoadingChanged, &OrderViewModel::loadingOrderChanged})
        connect(&orders(), signal, this, &DineInOrderFacts::settle, Qt::QueuedConnection);
    // The copies start from the store's present flags; otherwise a screen made in the middle of a
    // load would show idle until the next change.
    m_isLoading = orders().isLoading();
    m_loadingOrder = orders().loadingOrder();
    connect(&payments(), &PaymentViewModel::cardPaymentStatusChanged, this, redraw);
    // Money texts follow the language.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, redraw);
}

// Runs from the event loop, after the code that changed a flag has returned or suspended. If an
// action sets isLoading to true and back to false in one go, both queued calls find false, equal
// to the copy, and nothing is emitted.
void DineInOrderFacts::settle()
{
    const bool isLoading = orders().isLoading();
    const bool loadingOrder = orders().loadingOrder();
    if (isLoading == m_isLoading && loadingOrder == m_loadingOrder)
        return;
    // Both copies are stored before the signals, so that a binding run by the first one already
    // reads the new pair.
    m_isLoading = isLoading;
    m_loadingOrder = loadingOrder;
    Q_EMIT settledChanged();
    // showFooter depends on m_isLoading but is notified by changed, so settledChanged alone would
    // leave the footer stale.
    Q_EMIT changed();
}

// The pointer leads into the session's own data and holds only until the selected table changes.
// Use it within one getter; never store it or carry it across a suspension.
const TableModel *DineInOrderFacts::table() const
{
    const std::optional<TableModel> &table = session().selectedTableData();
    return table ? &*table : nullptr;
}

// Points into the table's data, with the same short life as table().
const OrderModel *DineInOrderFacts::order() const
{
    const TableModel *selected = table();
    return selected && selected->dineInOrder ? &*selected->dineInOrder : nullptr;
}

bool DineInOrderFacts::hasTable() const { return table() != nullptr; }
bool DineInOrderFacts::hasOrder() const { return order() != nullptr; }

bool DineInOrderFacts::hasLines() const
{
    const OrderModel *open = order();
    return open && open->orderProducts && !open->orderProducts->empty();
}

// Asks the order store, not the table's order, so it can be true while hasLines() is false, as
// with a first round not yet sent.
bool DineInOrderFacts::hasShownLines() const { return orders().hasOrderProducts(); }

bool DineInOrderFacts::showTopHeader() const { return app().mode() == app_mode::dineIn && hasLines(); }

QString DineInOrderFacts::tableName() const
{
    const TableModel *selected = table();
    // Any of the three gaps gives "": no table, no list of texts, or an empty list, on which
    // front() would be undefined. Only the first text is used.
    if (!selected || !selected->text || selected->text->empty())
        return QString();
    return selected->text->front().text.value_or(QString());
}

QString DineInOrderFacts::tempText() const
{
    const TableModel *selected = table();
    return selected ? selected->tempText.value_or(QString()) : QString();
}

bool DineInOrderFacts::hasTempText() const
{
    // The back end sends "" for a table nobody renamed: that is no name, as on the table plan.
    const TableModel *selected = table();
    return selected && selected->tempText && !selected->tempText->isEmpty();
}

QString DineInOrderFacts::orderNumberText() const
{
    const OrderModel *open = order();
    return numberOrDash(open && open->dineInData ? open->dineInData->orderNumber : std::nullopt);
}

QString DineInOrderFacts::dailyOrderNumberText() const
{
    const OrderModel *open = order();
    return numberOrDash(open && open->dineInData ? open->dineInData->dailyOrderNumber : std::nullopt);
}

int DineInOrderFacts::persons() const
{
    const TableModel *selected = table();
    return selected ? selected->numberOfPersons.value_or(0) : 0;
}

// Unlike the order numbers, a count of 0 also reads "-", since persons() gives 0 for a missing
// count.
QString DineInOrderFacts::personsText() const { return persons() > 0 ? QString::number(persons()) : QStringLiteral("-"); }

QString DineInOrderFacts::comments() const
{
    const OrderModel *open = order();
    return open ? open->comments.value_or(QString()) : QString();
}

QString DineInOrderFacts::totalText() const
{
    const OrderModel *open = order();
    // A total of 0 is a real total and is shown as money; the dash is for a missing one.
    return open && open->totalPrice ? string_helper::formatCurrency(*open->totalPrice) : QStringLiteral("-");
}

QString DineInOrderFacts::totalBeforeDiscountsText() const
{
    const OrderModel *open = order();
    if (!open || !open->totalPriceBeforeDiscounts)
        return QString();
    // Both prices are compared as Money, not as doubles. Before 20 and total 18 shows the 20;
    // before 20 and total 20 shows nothing. A missing total counts as 0, so the 20 would show then
    // as well.
    const Money before = Money::fromDouble(*open->totalPriceBeforeDiscounts);
    const Money total = Money::fromDouble(open->totalPrice.value_or(0));
    return before.cents() > 0 && before != total ? string_helper::formatCurrency(before) : QString();
}

bool DineInOrderFacts::discountSet() const
{
    const OrderModel *open = order();
    // Either source is enough: amount 0 with "10%" is a discount, amount 0 with "0%" is not.
    return open && (Money::fromDouble(open->totalDiscountAmount.value_or(0)) != Money() || givesPercentage(open->totalDiscountPercentage));
}

QString DineInOrderFacts::discountText() const
{
    // This test also guards the code below: discountSet() is true only with an order, so open can
    // be dereferenced unchecked.
    if (!discountSet())
        return string_helper::formatCurrency(0.0);
    const OrderModel *open = order();
    QString text = string_helper::formatCurrency(open->totalDiscountAmount.value_or(0));
    // An amount of 5 with "10%" gives the money text of 5 followed by " (10%)"; with "0%" the
    // bracket is left out. The percentage is added just as it was received.
    if (givesPercentage(open->totalDiscountPercentage))
        text += QStringLiteral(" (") + *open->totalDiscountPercentage + QLatin1Char(')');
    return text;
}

bool DineInOrderFacts::hasCustomer() const
{
    const OrderModel *open = order();
    return open && open->customer;
}

// hasCustomer() has to come first, as it vouches for both the order and its customer.
bool DineInOrderFacts::customerIsCompany() const { return hasCustomer() && order()->customer->isCompany; }

QString DineInOrderFacts::customerName() const
{
    if (!hasCustomer())
        return QString();
    const CustomerModel &customer = *order()->customer;
    return customer.lastName + QLatin1Char(' ') + customer.firstName;
}

QString DineInOrderFacts::customerInitials() const { return hasCustomer() ? order_page::customerInitials(*order()->customer) : QString(); }

QString DineInOrderFacts::customerId() const
{
    const OrderModel *open = order();
    return open ? open->customerId.value_or(QString()) : QString();
}

bool DineInOrderFacts::showFooter() const
{
    // Hidden only while a card payment is under way: one refused or cancelled has left the order
    // as it was, and its amounts are due as before.
    const std::optional<CardPaymentEnum> &card = payments().cardPaymentStatus();
    // The status is optional, and an empty one equals neither value, so no payment at all counts
    // as not running.
    const bool cardRunning = card == CardPaymentEnum::pending || card == CardPaymentEnum::payManually;
    // A free table's first round has no order on the back end yet; its new lines are due all the same.
    return !m_isLoading && !cardRunning && (hasOrder() || hasShownLines());
}

double DineInOrderFacts::orderTotal() const
{
    const OrderModel *open = order();
    return open ? open->totalPrice.value_or(0) : 0;
}

double DineInOrderFacts::orderDue() const
{
    const OrderModel *open = order();
    return open ? open->remainingPrice.value_or(0) : 0;
}

double DineInOrderFacts::paid() const
{
    const OrderModel *open = order();
    return open && open->paymentTypeHistories ? string_helper::calculatePaid(*open->paymentTypeHistories).toDouble() : 0;
}

// Comes from the order store's unsent lines, so it can be above 0 while the table has no order and
// the other amounts are 0.
double DineInOrderFacts::unsentTotal() const { return orders().calculateDineInOrder(); }

bool DineInOrderFacts::showPaymentInfo() const
{
    const OrderModel *open = order();
    // The empty history needs its own test, because none_of is true for an empty range and would
    // offer the popup without payments.
    if (!open || !open->paymentTypeHistories || open->paymentTypeHistories->empty())
        return false;
    const auto &history = *open->paymentTypeHistories;
    // A payment that does not say whether it is partial counts as not partial: unset and false
    // together give true, while one true among them gives false.
    return std::none_of(history.begin(), history.end(), [](const PaymentHistoryModel &payment) { return payment.isPartialPayment.value_or(false); });
}
