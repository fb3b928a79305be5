#pragma once
// Line states (`orderProductStatus`): the client itself only sets `newLine`; every other value
// comes from the back end. 2 and 4 carry no rule of the client. An absent state is not `newLine`.
// The rules built on them (an unsent line, a local order holding one) are in order_lines.h.
namespace order_product_status {
inline constexpr int newLine = 0;   // created here, not yet sent: edited and removed without the back end
inline constexpr int toBeSent = 1;  // from the back end; the takeaway swipes treat it like newLine
inline constexpr int sent = 3;      // the back end holds it; changed through a copy, cancelled by sending it with quantity 0
inline constexpr int paid = 5;      // never hidden, never removed
} // namespace order_product_status
