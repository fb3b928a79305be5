#pragma once
// Where a new order line goes, the same for every way of adding one (the catalogue's quick add,
// the weight dialog's ADD, the product screen's SAVE): only the dine-in service with a chosen
// table adds to that table; every other mode ("Takeaway", "Delivery", a page title) adds to the
// takeaway cart. A dine-in add without a chosen table has nowhere to go.
#include <QString>

namespace order_add {

enum class Target { Table, TakeawayCart, NoTable };

// Whether lines added in `mode` go to the takeaway cart: in every mode but "dineIn".
bool toTakeawayCart(const QString &mode);
Target targetFor(const QString &mode, bool tableChosen);

} // namespace order_add
