#pragma once
#include "domain/restaurant_state.h"

// What the record writers read: the restaurant, and the language of texts that are a single text
// on the wire (a table's category name, a payment type's name on a receipt).
struct RecordContext {
    const Restaurant &restaurant;
    int language;

    QString pick(const Texts &texts) const;
};
