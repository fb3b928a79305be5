#pragma once
// The amount keypad's rules for QML (NumPad): what a key does to the amount text, the shortcut
// keys, and what a text is worth. The rules themselves are payment_amounts'.
//     NumPad:          setAmount(AmountKeys.press(amount, "5", isDisabled))
//     deposit dialog:  StringHelper.formatCurrency(AmountKeys.value(amount))
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AmountKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AmountKeys(QObject *parent = nullptr);

    // The text after `key` ("0".."9", "00", "C", "back") is pressed on `text`.
    Q_INVOKABLE QString press(const QString &text, const QString &key, bool digitsDisabled) const;
    // The three shortcut keys: [{label, value, inert, helper}].
    Q_INVOKABLE QVariantList shortcuts(bool isTip, bool allowChange, bool hideTotal, double total) const;
    // What a keypad text is worth in currency units ("1250" gives 12.5).
    Q_INVOKABLE double value(const QString &text) const;
};
