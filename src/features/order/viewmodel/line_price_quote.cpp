/*
 * Asks the order service for the price of one line and announces it only when it differs from the
 * price held.
 */
#include "features/order/viewmodel/line_price_quote.h"

#include "core/helpers/async.h"
#include "features/order/service/order_service.h"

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
    // The line goes in by value, so a later setLine leaves a running request unchanged.
    if (m_line.canConvert<OrderProductModel>())
        startDetached(ask(m_line.value<OrderProductModel>()));
}

QCoro::Task<> LinePriceQuote::ask(OrderProductModel line)
{
    QPointer<LinePriceQuote> self(this);
    // The service lives in the request, so that a tile gone meanwhile is never touched.
    const OrderService service;
    const std::optional<double> price = co_await service.calculateProductPrice(line);
    // self comes first: m_price may be read only while the object lives.
    if (!self || !price || *price == m_price)
        co_return;
    m_price = *price;
    Q_EMIT priceChanged();
}
