#pragma once
// Builds the restaurant from the seed file (seed.json beside the server). Times in the seed are
// relative to `now`, so every start shows the same restaurant: orders opened "50 minutes ago",
// receipts of today and yesterday. Open and paid orders go through the same order, payment and
// receipt code as requests do, so their prices and receipts are consistent.
#include "core/helpers/json_fwd.h"
#include "domain/restaurant_state.h"

#include <QDateTime>

#include <stdexcept>

struct SeedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace seed_loader {

// Throws SeedError naming what is wrong.
Restaurant load(const Json &seed, const QDateTime &now);

} // namespace seed_loader
