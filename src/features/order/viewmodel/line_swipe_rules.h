#pragma once
// What a swipe on an order line does. A row swiped left to right repeats the line (one more of
// it), right to left deletes it; the rule answers which store action runs and whether the row
// leaves the screen (confirmed) or springs back. The rules differ between a table's lines and the
// takeaway cart's, and by the line's state, the mode and the user's right to delete sent lines.
//
//     table   state 0   repeat: one more of this line           delete: remove it, row leaves
//             state 3   repeat: an unsent copy                   delete: with the right, cancel it
//                                                                        on the back end, row leaves;
//                                                                        without it, say why and how
//                                                                        a supervisor can
//             state 1   in "Takeaway" as the cart's state 1; otherwise nothing
//     cart    state 0   repeat: one more of this line           delete: remove it, row leaves;
//                                                                 refused with a notice when the
//                                                                 cart's total is below the line's
//             state 3   repeat: a copy in the cart (in "Takeaway"), else the table's copy
//                                                                 delete: with the right, cancel it
//                                                                 (the row springs back)
//             state 1   in "Takeaway": repeat one more, delete remove; otherwise nothing
//     any other state (2, 4, paid, none): nothing.
// Every repeat springs back; its line shows the new quantity or the copy.
#include "core/models/order/order_model.h"

#include <QString>

#include <optional>

namespace line_swipes {

enum class List { Table, Cart };
enum class Direction { Repeat, Delete };

enum class Call {
    Nothing,
    OneMoreOfTableLine,  // the table's unsent line gets one more (by cart id)
    QuickAddSameSize,    // one more of the product in the line's size and weight (outside "Takeaway")
    CopySentLine,        // an unsent copy of the table's sent line
    OneMoreOfCartLine,   // the cart's line gets one more (by cart id)
    CopyCartLine,        // a copy of the cart's stored line within the cart (by cart id)
    RemoveUnsent,        // the line leaves the table's local order, or the cart in "Takeaway"
    RemoveSent,          // the sent line is cancelled on the back end (started, not awaited)
    RemoveSentAwaited,   // the same, and the row springs back once it has ended
    Refuse,              // nothing runs; "This action cannot be completed" shows
    TellSentNeedsRight,  // nothing runs; the user learns that a supervisor deletes a placed line
};

struct Outcome {
    Call call = Call::Nothing;
    bool confirmed = false;  // the row leaves the screen; otherwise it springs back

    bool operator==(const Outcome &) const = default;
};

// What the rules read besides the line.
struct Situation {
    QString mode;                        // AppViewModel.mode
    bool mayDeleteSent = false;          // the user has "AllowToDeleteSentProducts"
    std::optional<OrderModel> cartOrder; // the takeaway cart's first order, none for an empty cart
};

Outcome decide(List list, Direction direction, const OrderProductModel &line, const Situation &situation);

} // namespace line_swipes
