#pragma once
#include "core/models/record.h"

// The body that sets a table's temporary name.
struct TableNameModel {
    std::optional<QString> tableId;
    std::optional<QString> tempText;

    PELLORY_WRITTEN_RECORD(TableNameModel);
};
