#pragma once
// An amount of money in whole cents. Amounts arrive from the back end as JSON reals; everything the
// client adds up, splits or compares goes through Money so that 0.1 + 0.2 is 0.30 and a split
// never loses a cent. Amounts go back to the back end as reals rounded to cents.
//
//     Money total = Money::fromDouble(order.totalPrice.value_or(0));
//     Money tip = total.percent(10);              // 10 % of the total, rounded to a cent
//     auto shares = total.split(3);               // 3.34, 3.33, 3.33 for 10.00
//     body["Amount"] = (total + tip).toJson();    // a JSON real: 11.0
#include "core/helpers/json_fwd.h"

#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>
#include <vector>

class Money {
public:
    constexpr Money() = default;

    static constexpr Money fromCents(qint64 cents) { return Money(cents); }

    // The amount rounded to the nearest cent, halves away from zero, as its shortest decimal text
    // reads: 0.285 gives 0.29 and 2.675 gives 2.68, although neither is exact as a double.
    // nullopt for NaN, infinities and amounts beyond what a double holds to the cent (±2^53 cents).
    static std::optional<Money> fromAmount(double amount);
    // As fromAmount; a value that is not an amount gives zero.
    static Money fromDouble(double amount) { return fromAmount(amount).value_or(Money()); }
    // A JSON number (integer or real); nullopt for any other JSON value.
    static std::optional<Money> fromJson(const Json &value);
    // A keypad's text of decimal digits counting cents ("01250" is 12.50); nullopt for an empty
    // text, any other character, or more cents than an amount holds (2^53).
    static std::optional<Money> fromCentsText(QStringView digits);

    constexpr qint64 cents() const { return m_cents; }
    // The amount as a real, exact to the cent as far as a double shows it (1250 cents give 12.5).
    double toDouble() const { return double(m_cents) / 100.0; }
    // A JSON real, for request bodies: 12.5, 12.0, never an integer or a text.
    Json toJson() const;

    constexpr bool isZero() const { return m_cents == 0; }

    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money &operator+=(Money other)
    {
        m_cents += other.m_cents;
        return *this;
    }
    constexpr Money &operator-=(Money other)
    {
        m_cents -= other.m_cents;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    // A unit price times a quantity.
    friend constexpr Money operator*(Money a, qint64 times) { return Money(a.m_cents * times); }
    friend constexpr Money operator*(qint64 times, Money a) { return a * times; }
    friend constexpr auto operator<=>(Money, Money) = default;

    // `percentage` per cent of the amount, rounded to the cent (halves away from zero).
    Money percent(double percentage) const;

    // `parts` shares that add up to exactly this amount: every share is the amount divided by
    // `parts`, and the cents left over go one each to the first shares (10.00 in 3: 3.34, 3.33,
    // 3.33; -10.00 in 3: -3.34, -3.33, -3.33). Empty for `parts` below 1.
    std::vector<Money> split(int parts) const;
    // The sum of the first `units` of split(parts): what `units` of `parts` units of a line cost.
    // `units` is clamped to 0..parts.
    Money sharesOf(int units, int parts) const;

    // The sum of `project(item)` over a range, `project` giving Money.
    template <class Range, class Projection>
    static Money sum(const Range &items, Projection project)
    {
        Money total;
        for (const auto &item : items)
            total += project(item);
        return total;
    }

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}

    qint64 m_cents = 0;
};

namespace money_detail {
// `value` times 10^shift as its shortest decimal text reads, rounded to a whole number with halves
// away from zero; nullopt when not finite or not within ±2^53.
std::optional<qint64> roundShifted(double value, int shift);
} // namespace money_detail
