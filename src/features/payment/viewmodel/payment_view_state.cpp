/*
 * Works out the payment screen's header, amount due and flags afresh from the stores on each read;
 * only the opener and the frame are kept here. The constructor funnels the store signals into the
 * single `changed` signal, on which QML reads the bound properties again. A getter that comes to
 * depend on another store value needs that value's signal connected there too, or its bindings
 * keep showing the old result. The app mode decides whether the order comes from the selected
 * table or from the takeaway cart.
 */
#include "features/payment/viewmodel/payment_view_state.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/number_format.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_amounts_rules.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

namespace {

AppViewModel &app() { return Locator::get<AppViewModel>(); }
PaymentViewModel &payments() { return Locator::get<PaymentViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

// The order being paid: the selected table's in dine-in, else the takeaway cart's.
std::optional<OrderModel> paidOrder()
{
    if (app().mode() == app_mode::dineIn) {
        const std::optional<TableModel> table = tables().selectedTableData();
        // No selected table and a selected table without an order both give none.
        return table ? table->dineInOrder : std::nullopt;
    }
    const std::vector<OrderModel> cart = takeawayCart().currentTakeawayOrders();
    // The cart's first order stands for the whole cart; an empty cart gives none.
    return cart.empty() ? std::nullopt : std::optional(cart.front());
}

} // namespace

PaymentViewState::PaymentViewState(QObject *parent) : QObject(parent)
{
    // Every connection below names `this` as its context, so it ends with this object and a store
    // that lives longer cannot call into a destroyed one.
    const auto redraw = [this] { Q_EMIT changed(); };
    // The loop deduces one type for the whole braced list, so a signal with other parameters needs
    // a connect of its own.
    for (const auto signal : {&PaymentViewModel::paymentIsLoadingChanged, &PaymentViewModel::cardPaymentStatusChanged,
                              &PaymentViewModel::isLoadingChanged, &PaymentViewModel::paymentFinishedChanged})
        connect(&payments(), signal, this, redraw);
    connect(&app(), &AppViewModel::modeChanged, this, redraw);
    for (const auto signal : {&OrderViewModel::isCalculatingChanged, &OrderViewModel::partialPaymentProductsChanged,
                              &OrderViewModel::currentTakeawayOrdersChanged})
        connect(&orders(), signal, this, redraw);
    connect(&tables(), &TableCategoryViewModel::selectedTableDataChanged, this, redraw);
    connect(&tables(), &TableCategoryViewModel::selectedTableChanged, this, redraw);
    // The header is built from translated text, so a language change has to refresh it like a
    // change of data.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, redraw);
    // dismissible() is computed from the opener and the frame but notifies through `changed`, so
    // their own signals must be passed on.
    connect(this, &PaymentViewState::openerChanged, this, redraw);
    connect(this, &PaymentViewState::frameChanged, this, redraw);
}

void PaymentViewState::setFrame(const QString &frame)
{
    // An unchanged value emits nothing, which spares every binding on `changed` a needless read.
    if (frame == m_frame)
        return;
    m_frame = frame;
    Q_EMIT frameChanged();
}

void PaymentViewState::setOpener(int opener)
{
    if (opener == m_opener)
        return;
    m_opener = opener;
    Q_EMIT openerChanged();
}

double PaymentViewState::dueAmount() const
{
    // The amount stays Money until this last step; QML gets a plain number of currency units.
    return payment_amounts::amountDue(app().mode(), takeawayCart().currentTakeawayOrders(), tables().selectedTableData()).toDouble();
}

QString PaymentViewState::headerLead() const { return Lang::current().payment_payment().toUpper() + QStringLiteral(" - "); }

QString PaymentViewState::header(bool narrow) const
{
    const Lang lang = Lang::current();
    QString text;
    if (app().mode() == app_mode::takeaway) {
        text = lang.appbar_takeaway();
    } else if (tables().selectedTable()) {
        const std::optional<TableModel> table = tables().selectedTableData();
        // A table without texts, or without a usable one, yields an empty name rather than
        // dropping the rest of the header.
        const std::optional<TextModel> name = table ? string_helper::getText(table->text.value_or(TextList())) : std::nullopt;
        text = lang.dinein_title() + (narrow ? QStringLiteral(", ") : QStringLiteral(" Table: ")) + QStringLiteral(" ")
            + (name ? name->text.value_or(QString()) : QString());
    }
    // While a payment is on its way the cashier still reads what is being paid; only an order
    // being priced anew has no amount to show yet.
    const bool pricing = orders().isCalculating();
    // For 12.50 in takeaway mode, wide appends ",  Total: €12.50" to the title and narrow appends
    // ", €12.50"; while the order is being priced, "-" replaces the amount.
    text += QStringLiteral(", ") + (narrow ? QString() : QStringLiteral(" Total: "))
        + (pricing ? QStringLiteral("-") : string_helper::formatCurrency(dueAmount()));
    return text;
}

// An absent status also differs from pending, so the close control shows when no payment is under
// way.
bool PaymentViewState::showClose() const { return payments().cardPaymentStatus() != CardPaymentEnum::pending; }

bool PaymentViewState::dismissible() const
{
    // The opener's own rule and the pending check must both allow it, so a pending card payment
    // blocks dismissal for every opener.
    return PaymentScreen::dismissible(m_opener, m_frame == u"dialog") && showClose();
}

bool PaymentViewState::showHistory() const { return !payments().paymentFinished(); }

bool PaymentViewState::isLoading() const { return payments().isLoading(); }

bool PaymentViewState::isPartialPayment() const
{
    // The mode is checked as well, so units still chosen for a table do not mark a takeaway
    // payment as partial.
    return app().mode() == app_mode::dineIn && !orders().partialPaymentProducts().empty();
}

QVariant PaymentViewState::order() const { return ::qml::value(paidOrder()); }

QVariant PaymentViewState::historyItems() const
{
    const std::optional<OrderModel> order = paidOrder();
    return order ? ::qml::value(order->paymentTypeHistories) : QVariant();
}
