/*
 * Loads a customer's visit statistics through the order store and turns them into titled rows for
 * QML. A load starts when the component is complete and again when the settings store raises
 * shouldRefresh; its answer replaces m_loaded, from which the getters read. The busy state is not
 * kept here but computed from the two shared stores, whose signals are passed on as the one
 * changed signal. Loads may overlap, and m_generation decides whose answer counts.
 */
#include "features/order/viewmodel/customer_panel_state.h"

#include "core/helpers/async.h"
#include "core/helpers/date_format.h"
#include "core/helpers/number_format.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"

#include <QPointer>

namespace {

OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
OrderSettingsViewModel &settings() { return Locator::get<OrderSettingsViewModel>(); }

// Missing and empty texts are treated alike, so contact data sent as "" makes no row.
bool filled(const std::optional<QString> &text) { return text && !text->isEmpty(); }

} // namespace

namespace customer_panel {

std::vector<Row> rows(const CustomerOrderModel &customer, const QString &languageCode)
{
    const Lang lang = Lang::current();
    std::vector<Row> out;
    if (customer.customer) {
        const CustomerModel &record = *customer.customer;
        if (filled(record.email))
            out.push_back({QStringLiteral("EMAIL"), *record.email});
        if (filled(record.phone))
            out.push_back({lang.customer_phone(), *record.phone});
        if (filled(record.mobile))
            out.push_back({lang.customer_mobile(), *record.mobile});
    }
    if (customer.lastVisitDTStamp)
        out.push_back({lang.customer_last_visit(), string_helper::formatDate(*customer.lastVisitDTStamp, QStringLiteral("fullDate"), languageCode)});
    if (customer.lastVisitBranchText)
        out.push_back({lang.customer_branch(), *customer.lastVisitBranchText});
    // This amount and the average below are added without a test, so even an answer without a
    // customer record gives at least two rows.
    out.push_back({lang.customer_last_visit_amount(), string_helper::formatCurrency(customer.lastVisitAmount)});
    if (customer.numberOfVisits)
        out.push_back({lang.customer_total_visits(), QString::number(*customer.numberOfVisits)});
    out.push_back({lang.customer_average_amount(), string_helper::formatCurrency(customer.averageSpentAmount)});
    return out;
}

} // namespace customer_panel

CustomerPanelState::CustomerPanelState(QObject *parent) : QObject(parent)
{
    const auto redraw = [this] { Q_EMIT changed(); };
    connect(&orders(), &OrderViewModel::isLoadingCustomerChanged, this, redraw);
    connect(&settings(), &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, redraw);
    // changed goes out before the load starts, so the busy indicator reacts to the request at
    // once. The flag also changes when it is lowered, hence the test before loading again.
    connect(&settings(), &OrderSettingsViewModel::shouldRefreshChanged, this, [this] {
        Q_EMIT changed();
        if (settings().shouldRefresh())
            load();
    });
    // The row titles are translated when they are read, so a language change needs a new read but
    // no new load.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, redraw);
}

// The load waits for this point because QML has set customerId by now; in the constructor it would
// still be empty.
void CustomerPanelState::componentComplete() { load(); }

bool CustomerPanelState::busy() const
{
    return orders().isLoadingCustomer() || settings().isServiceRequestLoading() || settings().shouldRefresh();
}

QVariantList CustomerPanelState::rowsForQml() const
{
    QVariantList out;
    if (!m_loaded)
        return out;
    const std::optional<LanguageListModel> &language = Locator::get<AppViewModel>().defaultLanguage();
    const QString code = language && language->code ? *language->code : QString();
    for (const auto &row : customer_panel::rows(*m_loaded, code))
        out.append(QVariantMap{{QStringLiteral("title"), row.title}, {QStringLiteral("value"), row.value}});
    return out;
}

// Without a customer the QVariant is invalid, which QML sees as undefined.
QVariant CustomerPanelState::customer() const { return hasCustomer() ? QVariant::fromValue(*m_loaded->customer) : QVariant(); }

void CustomerPanelState::load()
{
    // With loads 1 and 2 under way, m_generation is 2: answer 1 fails the comparison below
    // whenever it arrives, and answer 2 is kept.
    const int generation = ++m_generation;
    QPointer<CustomerPanelState> self(this);
    // The lambda captures nothing and gets its values as parameters, since these are copied into
    // the coroutine's frame while captures would die with the temporary lambda. The QPointer turns
    // null if the panel is destroyed during the wait.
    startDetached([](QPointer<CustomerPanelState> self, int generation, QString customerId) -> QCoro::Task<> {
        std::optional<CustomerOrderModel> answer = co_await orders().getOrderCustomer(customerId);
        // An older load's answer yields to the newer one's; a panel gone meanwhile takes none.
        if (self && generation != self->m_generation)
            co_return;
        // This runs before the test for a destroyed panel, because the request lives in the shared
        // settings store and outlasts the panel. A superseded load returns earlier and leaves it
        // to the newer one.
        settings().setShouldRefresh();
        if (!self)
            co_return;
        // An empty answer is stored too, so a failed reload clears the rows shown before.
        self->m_loaded = std::move(answer);
        Q_EMIT self->changed();
    }(self, generation, m_customerId));
}
