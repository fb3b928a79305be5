/*
 * Converts between JSON numbers and whole cents, takes percentages, and splits an amount into
 * shares without losing a cent.
 */
#include "domain/money.h"

#include "core/helpers/json.h"
#include "core/helpers/money.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace money {

std::optional<Cents> fromJson(const Json &value)
{
    // Rounded on the number's decimal text, as the client rounds: 1.005 is 1.01, not the 1.00
    // that the double just below 1.005 would give.
    const auto amount = Money::fromJson(value);
    if (!amount || std::llabs(amount->cents()) > maxCents)
        return std::nullopt;
    return amount->cents();
}

Json toJson(Cents cents) { return double(cents) / 100.0; }

Cents percentOf(Cents base, double percent) { return Money::fromCents(base).percent(percent).cents(); }

QList<Cents> spread(Cents amount, const QList<Cents> &weights)
{
    QList<Cents> shares(weights.size(), 0);
    const Cents total = std::accumulate(weights.begin(), weights.end(), Cents(0));
    if (weights.isEmpty())
        return shares;
    // Without a positive total there is no proportion to follow, so the first share takes the
    // whole amount.
    if (total <= 0) {
        shares[0] = amount;
        return shares;
    }
    QList<std::pair<double, qsizetype>> remainders;
    Cents given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        const double exact = double(amount) * double(weights[i]) / double(total);
        // Rounding down keeps the sum at or below the amount, for negative amounts too, so what is
        // left can just be added cent by cent. 100 over three equal weights gives 33 each, and one
        // cent remains.
        shares[i] = Cents(std::floor(exact));
        given += shares[i];
        remainders.append({exact - std::floor(exact), i});
    }
    // The largest fractions get the spare cents first. Equal ones keep their order, so the example
    // ends as 34, 33, 33.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype k = 0; given < amount && k < remainders.size(); ++k, ++given)
        shares[remainders[k].second] += 1;
    return shares;
}

} // namespace money
