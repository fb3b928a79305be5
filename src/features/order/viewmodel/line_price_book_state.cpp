#include "features/order/viewmodel/line_price_book_state.h"

#include "core/helpers/json.h"
#include "features/order/service/order_service.h"

namespace {

// A cart holds a few lines; a long session of cart after cart must not keep every price it met.
constexpr std::size_t keptPrices = 500;

} // namespace

std::string LinePriceBook::stateOf(const OrderProductModel &line)
{
    OrderProductModel priced = line;
    priced.tmpPrice.reset();
    priced.finalProductPrice.reset();
    priced.totalProductsPrice.reset();
    return json::dump(priced.toJson()).toStdString();
}

QCoro::Task<std::optional<double>> LinePriceBook::price(OrderProductModel line)
{
    const std::string state = stateOf(line);
    if (const auto found = m_known->find(state); found != m_known->end())
        co_return found->second;
    const std::shared_ptr<Known> known = m_known;
    // (Made outside the co_await: g++ 12 destroys a capturing lambda made inside one twice.)
    QCoro::Task<std::optional<double>> asking = m_requests.ask(state, [line]() -> QCoro::Task<std::optional<double>> {
        // The service lives in the request: the book may be gone before the answer.
        const OrderService service;
        co_return co_await service.calculateProductPrice(line);
    });
    const std::optional<double> answer = co_await std::move(asking);
    if (answer) {
        if (known->size() >= keptPrices)
            known->clear();
        (*known)[state] = *answer;
    }
    co_return answer;
}

std::optional<double> LinePriceBook::known(const OrderProductModel &line) const
{
    const auto found = m_known->find(stateOf(line));
    return found == m_known->end() ? std::nullopt : std::optional(found->second);
}

void LinePriceBook::remember(const OrderProductModel &line, double price)
{
    if (m_known->size() >= keptPrices)
        m_known->clear();
    (*m_known)[stateOf(line)] = price;
}

void LinePriceBook::forget() { m_known->clear(); }
