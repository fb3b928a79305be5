/*
 * Runs the customer search once typing pauses. Each change of the text raises a generation number
 * and starts a detached coroutine that remembers the number it began with. After the pause the
 * coroutine goes on only if that number is still the current one.
 */
#include "features/order_settings/viewmodel/customer_search_state.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/init/di/locator.h"
#include "features/order_settings/viewmodel/order_settings_store.h"

namespace {

// `current` points into the CustomerSearch, so it may be read only once `search` is known to be
// alive.
QCoro::Task<> searchAfterPause(QPointer<CustomerSearch> search, quint64 generation, const quint64 *current, QString text)
{
    co_await app_clock::delay(CustomerSearch::typingPause);
    // Gone, or typed on, or closed in the meantime.
    if (!search || *current != generation)
        co_return;
    auto &store = Locator::get<OrderSettingsViewModel>();
    if (text.size() < order_settings::minCustomerSearchLength)
        store.resetCustomers();
    else
        startDetached(store.getCustomer(std::move(text)));
}

} // namespace

CustomerSearch::CustomerSearch(QObject *parent) : QObject(parent) {}

CustomerSearch::~CustomerSearch() { cancel(); }

void CustomerSearch::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    schedule();
    Q_EMIT textChanged();
}

bool CustomerSearch::searchable() const { return m_text.size() >= order_settings::minCustomerSearchLength; }

// The waiting coroutine is not stopped; it wakes, finds a newer number and ends. A search already
// handed to the store is not affected.
void CustomerSearch::cancel() { ++m_generation; }

void CustomerSearch::schedule()
{
    ++m_generation;
    startDetached(searchAfterPause(QPointer(this), m_generation, &m_generation, m_text));
}
