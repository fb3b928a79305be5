#pragma once
// Numbers, money and percentages as screens show them.
#include "core/helpers/json_fwd.h"
#include "core/helpers/money.h"

#include <QString>

#include <vector>

struct PaymentHistoryModel;

namespace string_helper {

// A JSON number as a real: an integer is converted, a real kept; null, absent or any other JSON
// value gives 0.0.
double makeDouble(const Json &value);

// Exactly three decimals with a point: 2.5 gives "2.500".
QString formatNumber(double value);

// The amount in the default locale's currency form with two decimals and "€", without the space
// between number and symbol: "€12.50" in English, "12,50€" in Greek and Spanish. A negative amount
// carries the locale's minus sign in front ("-€2.00"), never accounting parentheses.
QString formatCurrency(double amount);
QString formatCurrency(Money amount);
// The same without decimals: "€13", "13€".
QString formatCurrencyNoDecimals(double amount);

// A text holding "%" as it stands; otherwise the text read as a number, times 100, in its
// shortest exact decimal form with a fraction, and "%": "0.1" gives "10.0%", "0.07" gives
// "7.000000000000001%". A text that is not a number is given back unchanged.
QString makePercentage(const QString &text);

// The sum of `amount` over the payments that are not cancelled; zero for none.
Money calculatePaid(const std::vector<PaymentHistoryModel> &payments);

} // namespace string_helper
