#pragma once
// The weighed-product entry: the gram keypad's text, the weight it stands for, and when ADD may
// hand a weight on. The keypad text is digits in grams that starts as "0" and keeps its leading
// zero ("0" then 2, 5, 0 reads "0250": 0.250 kg).
#include "core/models/product_categories/catalogue_product_model.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace weight_entry {

// The most grams a weight may have: five digits (99.999 kg).
constexpr int maxDigits = 5;

// The text after a key: "0".."9" and "00" append (a digit that would make more than five
// significant digits is refused), the presets "1/4", "1/2" and "1/1" give 250, 500 and 1000 g, "C" gives "0",
// "back" drops the last character (a text shorter than two characters becomes "0"). Any other key
// changes nothing.
QString pressKey(const QString &amount, const QString &key);

// The grams of a keypad text, none when it is not a whole number of at most five significant digits.
std::optional<int> grams(const QString &amount);
double kilograms(const QString &amount);

// The first size sold by weight, none when the product has none.
const SizeModel *firstWeighedSize(const CatalogueProductModel &product);
// The size `sizeId` of the product, none when it has none of that id.
const SizeModel *sizeOf(const CatalogueProductModel &product, const std::optional<QString> &sizeId);
// The unit of the weight: the abbreviation of the first text of the first weighed size; "" without.
QString unit(const CatalogueProductModel &product);

// Whether ADD is offered. A weighed size needs a weight above 0 g of at most five digits; a plain
// size needs none. The standalone dialog needs a chosen size; the embedded one sets the weight of
// a weighed size the product screen has already chosen.
bool canAdd(bool standalone, const CatalogueProductModel &product, const std::optional<QString> &sizeId,
            const QString &amount);
// The weight ADD hands on: the keypad's weight for a weighed size, none for a plain one.
std::optional<double> weightToSend(bool standalone, const CatalogueProductModel &product,
                                   const std::optional<QString> &sizeId, const QString &amount);

} // namespace weight_entry

// The rules above for the weight dialog's QML, and its ADD.
class WeightEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WeightEntry(QObject *parent = nullptr);

    Q_INVOKABLE QString pressKey(const QString &amount, const QString &key) const;
    // The weight of the text in kilograms with three decimals ("0.250").
    Q_INVOKABLE QString weightText(const QString &amount) const;
    // `item` is a catalogueProductModel; `sizeId` a size id or undefined.
    Q_INVOKABLE QString unit(const QVariant &item) const;
    Q_INVOKABLE bool canAdd(bool standalone, const QVariant &item, const QVariant &sizeId, const QString &amount) const;
    // The size that the standalone dialog starts with: the only size, else none (undefined).
    Q_INVOKABLE QVariant startingSize(const QVariant &item) const;
    Q_INVOKABLE bool isWeighedSize(const QVariant &item, const QVariant &sizeId) const;

    // ADD, when it is offered: standalone, the product with the chosen size (and the weight for a
    // weighed size) joins the order, the table's in the dine-in service and the takeaway cart in
    // every other mode; embedded, the weight goes on the line being configured. Not awaited.
    Q_INVOKABLE void add(bool standalone, const QVariant &item, const QVariant &sizeId, const QString &amount) const;
};
