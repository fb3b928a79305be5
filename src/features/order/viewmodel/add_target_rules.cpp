/*
 * The mode is compared exactly, case included: "DineIn" would go to the takeaway cart, whether or
 * not a table is chosen.
 */
#include "features/order/viewmodel/add_target_rules.h"

namespace order_add {

bool toTakeawayCart(const QString &mode) { return mode != QLatin1String("dineIn"); }

Target targetFor(const QString &mode, bool tableChosen)
{
    if (toTakeawayCart(mode))
        return Target::TakeawayCart;
    return tableChosen ? Target::Table : Target::NoTable;
}

} // namespace order_add
