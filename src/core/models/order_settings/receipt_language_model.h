#pragma once
#include "core/models/record.h"

// The body that sets the language of a dine-in order's receipt.
struct ReceiptLanguageModel {
    std::optional<QString> orderId;
    std::optional<int> language;  // a back-end language id

    PELLORY_WRITTEN_RECORD(ReceiptLanguageModel);
};
