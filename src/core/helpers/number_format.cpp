/*
 * Turns amounts into display text and sums payments. The formatCurrency variants go through
 * currency(), which formats the absolute value in the default locale, puts the minus sign in front
 * itself and then strips the space between number and symbol. Sums are made in Money, so they add
 * whole cents rather than doubles.
 */
#include "core/helpers/number_format.h"

#include "core/helpers/json.h"
#include "core/models/payment/payment_history_model.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace string_helper {

namespace {

// Whitespace touching a word boundary ("\s+\b|\b\s"), where whitespace includes the no-break
// spaces that locales put between number and symbol, and word characters are ASCII ones.
const QRegularExpression &spaceAtWordBoundary()
{
    static const QString space = QStringLiteral(
        "[\\s\\x{00A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]");
    static const QRegularExpression pattern(space + QStringLiteral("+\\b|\\b") + space);
    return pattern;
}

QString currency(double amount, int decimals)
{
    const QLocale locale;
    // Some locales (English among them) write negative amounts in accounting parentheses; a till
    // shows a minus sign.
    QString text = locale.toCurrencyString(std::fabs(amount), QStringLiteral("€"), decimals);
    // An amount that rounds to nothing gets no minus sign: -0.004 with 2 decimals gives round(0.4)
    // = 0 and shows as zero, while -0.006 gives 1 and keeps the sign.
    const bool showsNegative = amount < 0 && std::round(std::fabs(amount) * std::pow(10.0, decimals)) != 0;
    if (showsNegative)
        text.prepend(locale.negativeSign());
    return text.remove(spaceAtWordBoundary());
}

} // namespace

double makeDouble(const Json &value)
{
    return value.is_number() ? value.get<double>() : 0.0;
}

QString formatNumber(double value)
{
    return QString::number(value, 'f', 3);
}

QString formatCurrency(double amount)
{
    return currency(amount, 2);
}

QString formatCurrency(Money amount)
{
    return currency(amount.toDouble(), 2);
}

QString formatCurrencyNoDecimals(double amount)
{
    return currency(amount, 0);
}

QString makePercentage(const QString &text)
{
    if (text.contains(u'%'))
        return text;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok) * 100;
    if (!ok || !std::isfinite(value))
        return text;
    // Fixed notation writes out more than 300 characters for the largest and the tiniest doubles,
    // which still fit here.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString shortest = QString::fromLatin1(buffer, written.ptr - buffer);
    if (!shortest.contains(u'.'))
        shortest += QStringLiteral(".0");
    return shortest + u'%';
}

Money calculatePaid(const std::vector<PaymentHistoryModel> &payments)
{
    // Each payment is rounded to cents before it is added: two of 0.285 make 0.58, not 0.57. A
    // missing isCancelled counts as not cancelled.
    return Money::sum(payments, [](const PaymentHistoryModel &payment) {
        return payment.isCancelled.value_or(false) ? Money() : Money::fromDouble(payment.amount.value_or(0.0));
    });
}

} // namespace string_helper
