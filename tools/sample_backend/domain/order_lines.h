#pragma once
// The lines of an order request ("OrderProducts"). Each element names the line it changes by "Id",
// else by "CartId"; an element that names no stored line is a new line. A line sent with quantity 0
// is cancelled (dine-in) or taken out (takeaway). Prices in the request are ignored: the server
// prices every line itself.
#include "core/helpers/json_fwd.h"
#include "domain/restaurant_state.h"

#include <QDateTime>

namespace order_lines {

enum class Flow {
    dineIn,    // new lines are sent (status 3); a sent line only loses units, and that needs the right
    takeaway,  // new lines are held (status 1) and may be changed freely until they are paid
};

struct MergeOutcome {
    bool lowersSentLines = false;
    int cancelledLines = 0;
    int addedLines = 0;
};

// Applies `orderProducts` (an array, or nullptr for none) to `order`. Throws ApiError.
MergeOutcome merge(Restaurant &restaurant, Order &order, const Json *orderProducts, Flow flow, const QDateTime &now);

// Takes `units` (fewer than it has) off `line` into a new line with an id and a cart id of its own.
// The line discount is shared between the two so that they add up to what the line was worth.
OrderLine splitOff(Restaurant &restaurant, OrderLine &line, int units);

// One line read for pricing only: validated like a new line, never stored.
OrderLine readDetached(const Restaurant &restaurant, const Json &line, int orderOrigin, const QDateTime &now);

} // namespace order_lines
