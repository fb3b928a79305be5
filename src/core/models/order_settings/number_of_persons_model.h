#pragma once
#include "core/models/record.h"

// The body that sets a table's number of guests. Unlike its neighbours it has lower camel keys
// and carries origin 1, as the back end expects.
struct NumberOfPersonsModel {
    std::optional<QString> tableId;
    record::Fixed<1> orderOrigin;
    std::optional<int> numberOfPersons;

    PELLORY_WRITTEN_RECORD(NumberOfPersonsModel);
};
