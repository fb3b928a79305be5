#pragma once
#include "core/models/record.h"

// One value a customer form reports to its owner: the field's key and its value as text
// ("true" or "false" for a check box).
struct KeyValueModel {
    QString key;
    QString value;

    PELLORY_WRITTEN_RECORD(KeyValueModel);
};
