#pragma once
// Money is held in integer cents; it leaves the server as a JSON number with two decimals (see
// records/json_writer.h) and enters it as any JSON number, rounded to the cent.
#include "core/helpers/json_fwd.h"

#include <QtGlobal>

#include <optional>

using Cents = qint64;

namespace money {

// The largest amount the server accepts in a request: a million in currency units.
constexpr Cents maxCents = 100'000'000;

// A JSON number as cents, rounded half away from zero on its shortest decimal text (0.005 and
// 1.005 both round up); nullopt for any other value, for a non-finite number and for amounts
// beyond maxCents either way.
std::optional<Cents> fromJson(const Json &value);

Json toJson(Cents cents);

// `base` times `percent` / 100, rounded to the cent.
Cents percentOf(Cents base, double percent);

// `amount` spread over `parts` in proportion to `weights`; the shares add up to `amount`
// exactly (largest remainder).
QList<Cents> spread(Cents amount, const QList<Cents> &weights);

} // namespace money
