#include "features/order/viewmodel/line_price_quote_state.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <QPointer>

LinePriceQuote::LinePriceQuote(QObject *parent) : QObject(parent) {}

void LinePriceQuote::setLine(const QVariant &line)
{
    if (m_line == line)
        return;
    m_line = line;
    Q_EMIT lineChanged();
}

void LinePriceQuote::request()
{
    if (m_line.canConvert<OrderProductModel>())
        startDetached(ask(m_line.value<OrderProductModel>()));
}

QCoro::Task<> LinePriceQuote::ask(OrderProductModel line)
{
    QPointer<LinePriceQuote> self(this);
    // Through the cart store's book: a line the store priced already, or another tile asked for,
    // is not asked again.
    const std::optional<double> price = co_await Locator::get<TakeawayCart>().linePrices().price(line);
    if (!self || !price || *price == m_price)
        co_return;
    m_price = *price;
    Q_EMIT priceChanged();
}
