#pragma once
// The sums of the payment screen, in whole cents: what the amount keypad types, what is due, the
// change, the tip presets and what chosen units of a table's order cost. The screen's QML only
// shows these and forwards taps.
//
// The keypad edits an amount as a text of digits counting cents: "1250" is 12.50, "05" is 0.05.
#include "core/helpers/money.h"
#include "core/models/order/order_model.h"
#include "core/models/payment/partial_order_product_model.h"
#include "core/models/tables/table_model.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace payment_amounts {

// The most digits a keypad amount takes beyond its leading zeros (9 999 999.99): a further digit
// key is ignored rather than typing an amount no till takes and a double no longer holds.
inline constexpr int maxSignificantDigits = 9;

// The amount a keypad text stands for; zero for a text that is no amount.
Money ofKeypadText(const QString &text);
// The keypad text of `amount`: its cents as digits ("250" for 2.50, "29" for 0.29); "0" for zero
// and below.
QString keypadText(Money amount);

// One key pressed on the keypad holding `text`: "0" to "9" and "00" append their digits (leading
// zeros stay: "0" then "5" gives "05"), unless `digitsDisabled`; "C" gives "0"; "back" drops the
// last character, and a text shorter than two characters gives "0".
QString pressKey(const QString &text, const QString &key, bool digitsDisabled);

// The three shortcut keys at the end of the keypad's first three rows.
struct ShortcutKey {
    QString label;
    QString value;  // the text the key sets; "" for a key that sets nothing
    bool inert = false;  // an inert blank box
    bool helper = false;  // drawn in the shortcut colour
};
// Tip mode: 0.50, 1.00, 2.00. Amount mode: the exact total, then 50 and 100 when the payment type
// gives change, inert boxes when it does not. With `hideTotal` (the cashier deposit, which has no
// total) the first key is 20, a note like the two under it, rather than a blank key that does
// nothing.
std::array<ShortcutKey, 3> shortcutKeys(bool isTip, bool allowChange, bool hideTotal, double total);

// `percent` per cent of `total`, to the cent: 10 % of 20.00 is 2.00, 5 % of 12.34 is 0.62.
Money tipPreset(Money total, int percent);

// What goes back to a guest who hands over `tendered` for `total` and leaves `tip` on top: the
// tip stays in the till, so it is tendered − total − tip, and zero when that is not above 0.
Money change(Money tendered, Money total, Money tip = Money());

// Whether an order line still has units to pay: sent or being made, neither paid nor cancelled.
bool isUnpaid(const OrderProductModel &line);

// What the chosen units (one entry per unit, by order line id) of `order` cost, as the back end
// prices them: k of a line's q units cost k × ⌊net / q⌋ cents, net being the line's price less its
// share of the order discount, and all q cost the whole net (Money::unitsCost); units whose line
// is not in the order add nothing. When the units are every unpaid unit of the order, or would
// cost more than it still owes, they cost what it still owes.
Money partialSum(const OrderModel &order, const std::vector<PartialOrderProductModel> &units);

// One row of the chosen units: the unit's line and what that unit adds (the last unit of a line
// carries its odd cents). None for a unit whose line is not in the order.
struct UnitRow {
    OrderProductModel line;
    Money price;
};
std::vector<std::optional<UnitRow>> unitRows(const OrderModel &order, const std::vector<PartialOrderProductModel> &units);

// The widest the amount column may be in a window `windowWidth` wide.
double amountColumnWidth(double windowWidth);

// What the payment screen shows as due: in mode "Takeaway" the cart order's remaining price when
// above 0, else its calculated price when above 0, else its total; in mode "dineIn" the selected
// table's order's remaining price when above 0, else its total; zero otherwise.
Money amountDue(const QString &mode, const std::vector<OrderModel> &cart, const std::optional<TableModel> &table);

} // namespace payment_amounts
