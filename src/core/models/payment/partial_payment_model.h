#pragma once
#include "core/models/payment/partial_order_product_model.h"

#include <vector>

// The body of a partial payment of a dine-in order. Its keys mix cases as the back end expects:
// "tableId" next to "TerminalId" and "Amount".
struct PartialPaymentModel {
    std::optional<QString> tableId;
    std::optional<QString> orderId;
    record::Fixed<2> orderOrigin;  // always dine-in
    std::optional<QString> paymentTypeId;
    std::optional<QString> terminalId;  // the chosen terminal's PosModel::terminalId
    double amount = 0.0;
    std::vector<PartialOrderProductModel> partialOrderProducts;

    PELLORY_WRITTEN_RECORD(PartialPaymentModel);
};
