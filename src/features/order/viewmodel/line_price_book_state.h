#pragma once
// The prices the back end gave for the takeaway cart's lines, by the line as it was priced. The
// cart store and the cart's line tiles both ask here, so that one state of a line is priced once
// however many ask for it (a tile made again for an unchanged line asks nothing): what a line is
// priced on is all of it but the prices the answers themselves are written into.
#include "core/helpers/shared_requests.h"
#include "core/models/order/order_product_model.h"

#include <QCoroTask>

#include <map>
#include <memory>
#include <optional>
#include <string>

class LinePriceBook {
public:
    // The price of `line`: known, asked already and on its way, or asked now. A failed ask is not
    // kept, so the next ask tries again.
    QCoro::Task<std::optional<double>> price(OrderProductModel line);
    // The price of `line` when known.
    std::optional<double> known(const OrderProductModel &line) const;
    // Keeps `price` as the price of `line`, asked for it under another guise (the same line
    // before it joined the cart).
    void remember(const OrderProductModel &line, double price);
    // Forgets every price (the cart is empty: its lines' prices serve no one).
    void forget();

    // What a line is priced on: its JSON without the prices written into it.
    static std::string stateOf(const OrderProductModel &line);

private:
    using Known = std::map<std::string, double>;
    // Outlives the book, for a request still on its way when the store goes.
    std::shared_ptr<Known> m_known = std::make_shared<Known>();
    SharedRequests<std::string, std::optional<double>> m_requests;
};
