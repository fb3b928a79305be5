/*
 * Passes the QML keypad's calls on to payment_amounts and turns the results into types QML can
 * read. It keeps no state, so a result depends on the arguments alone.
 */
#include "features/payment/viewmodel/amount_keys_rules.h"

#include "features/payment/viewmodel/payment_amounts_rules.h"

#include <QVariantMap>

AmountKeys::AmountKeys(QObject *parent) : QObject(parent) {}

QString AmountKeys::press(const QString &text, const QString &key, bool digitsDisabled) const
{
    return payment_amounts::pressKey(text, key, digitsDisabled);
}

QVariantList AmountKeys::shortcuts(bool isTip, bool allowChange, bool hideTotal, double total) const
{
    // Each struct becomes a map because QML reads its fields by name; these keys must match the
    // ones the QML uses.
    QVariantList keys;
    for (const auto &key : payment_amounts::shortcutKeys(isTip, allowChange, hideTotal, total))
        keys.append(QVariantMap{{QStringLiteral("label"), key.label},
                                {QStringLiteral("value"), key.value},
                                {QStringLiteral("inert"), key.inert},
                                {QStringLiteral("helper"), key.helper}});
    return keys;
}

double AmountKeys::value(const QString &text) const { return payment_amounts::ofKeypadText(text).toDouble(); }
