#pragma once
// JSON text of an answer. Reals are written with at least two decimals (12.5 as 12.50, 3 as
// 3.00), so every amount, which the server holds in cents, reads as money; reals that need more
// digits (a weight of 0.355 kg) keep them.
#include "core/helpers/json_fwd.h"

#include <QByteArray>

namespace json_writer {

QByteArray write(const Json &value);

} // namespace json_writer
