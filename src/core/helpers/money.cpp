/*
 * Converts amounts to whole cents and divides them without losing a cent. Fractional amounts and
 * percentages go through roundShifted, which rounds on decimal digits, so binary fractions cannot
 * tip a half cent the wrong way. The conversions give no value for input that is malformed or
 * beyond the range a double holds exactly, whereas percent falls back to zero.
 */
#include "core/helpers/money.h"

#include "core/helpers/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
constexpr qint64 largestExact = qint64(1) << 53;
} // namespace

namespace money_detail {

// Gives value × 10^shift as a whole number, halves rounded away from zero because the sign is set
// aside first. 1.005 with shift 2 has digits 1005 and exponent 0, so lastWhole is 2, whole is 100
// and the next digit, 5, makes it 101; in binary, 1.005 × 100 falls just below 100.5.
std::optional<qint64> roundShifted(double value, int shift)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that reads back as `value`, as "d.ddde±x": the decimal the back end wrote.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (written.ec != std::errc())
        return std::nullopt;
    std::string_view text(buffer, std::size_t(written.ptr - buffer));

    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits.push_back(c);
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // value = d0.d1d2... × 10^exponent; the units digit after the shift sits at `lastWhole`.
    const int lastWhole = exponent + shift;
    if (lastWhole >= 16)
        return std::nullopt;  // at least 10^16, beyond 2^53
    qint64 whole = 0;
    // Places past the written digits count as zero: 300 is the single digit 3 with exponent 2, and
    // shift 2 gives 30000.
    for (int i = 0; i <= lastWhole; ++i)
        whole = whole * 10 + (std::size_t(i) < digits.size() ? digits[std::size_t(i)] - '0' : 0);
    const int roundingIndex = lastWhole + 1;
    // An index of 0 means the first digit decides, as for 0.005, which becomes 1 cent; a negative
    // index means the value is below a tenth of a unit and stays 0.
    if (roundingIndex >= 0 && std::size_t(roundingIndex) < digits.size() && digits[std::size_t(roundingIndex)] >= '5')
        ++whole;
    if (whole > largestExact)
        return std::nullopt;
    return negative ? -whole : whole;
}

} // namespace money_detail

std::optional<Money> Money::fromCentsText(QStringView digits)
{
    constexpr qint64 limit = qint64(1) << 53;
    if (digits.isEmpty())
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        cents = cents * 10 + (c.unicode() - u'0');
        // Checked at each digit, so cents cannot overflow however long the text is.
        if (cents > limit)
            return std::nullopt;
    }
    return Money(cents);
}

std::optional<Money> Money::fromAmount(double amount)
{
    const auto cents = money_detail::roundShifted(amount, 2);
    if (!cents)
        return std::nullopt;
    return Money(*cents);
}

std::optional<Money> Money::fromJson(const Json &value)
{
    if (value.is_number_integer()) {
        // Whole euros: exact, within the range that stays exact as a double.
        const bool isUnsigned = value.is_number_unsigned();
        // Capped before the conversion, since a huge unsigned value could turn negative as qint64;
        // the capped value then fails the range check below.
        const auto euros = isUnsigned ? qint64(std::min<std::uint64_t>(value.get<std::uint64_t>(), largestExact))
                                      : value.get<qint64>();
        if (euros > largestExact / 100 || euros < -largestExact / 100)
            return std::nullopt;
        return Money(euros * 100);
    }
    if (value.is_number_float())
        return fromAmount(value.get<double>());
    return std::nullopt;
}

Json Money::toJson() const
{
    return toDouble();
}

Money Money::percent(double percentage) const
{
    // cents × percentage is exact for the usual percentages; the shift divides by 100 in decimal.
    return Money(money_detail::roundShifted(double(m_cents) * percentage, -2).value_or(0));
}

std::vector<Money> Money::split(int parts) const
{
    std::vector<Money> shares;
    if (parts < 1)
        return shares;
    shares.reserve(std::size_t(parts));
    const qint64 base = m_cents / parts;  // truncated toward zero
    const qint64 left = m_cents % parts;  // same sign as the amount
    const qint64 step = left < 0 ? -1 : 1;
    // The first shares take the leftover cents one each, so the sum is the amount: 1000 in 3 gives
    // 334, 333, 333, and -1000 gives -334, -333, -333.
    for (int i = 0; i < parts; ++i)
        shares.push_back(Money(base + (i < std::llabs(left) ? step : 0)));
    return shares;
}

Money Money::sharesOf(int units, int parts) const
{
    if (parts < 1)
        return Money();
    units = std::clamp(units, 0, parts);
    // Adding up real shares makes all the units together equal the amount: of 1000 in 3 parts, one
    // unit is 334, two are 667 and three are 1000.
    const auto shares = split(parts);
    Money total;
    for (int i = 0; i < units; ++i)
        total += shares[std::size_t(i)];
    return total;
}
