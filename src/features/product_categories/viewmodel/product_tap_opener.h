#pragma once
// What a tap on a catalogue product does: a simple product joins the order at once, a weighed one
// without extras opens the weight dialog, every other one is loaded and configured on the product
// screen (the route on a phone, a bottom sheet elsewhere).
#include "core/models/product_categories/catalogue_product_model.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace product_tap {

enum class Route { QuickAdd, WeightDialog, ProductScreen };

// The flags are read exactly: an absent flag is neither false nor true, so such a product goes to
// the product screen.
Route routeFor(const CatalogueProductModel &product, bool autoAdd);

} // namespace product_tap

class ProductTapFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ProductTapFlow &instance();
    static ProductTapFlow *create(QQmlEngine *, QJSEngine *);

    // The tap on the tile of `productId` (the first product of the directory with that id). A
    // product screen that cannot be loaded shows the error notice and opens nothing.
    QCoro::Task<> tapProduct(QString productId);
    Q_INVOKABLE QCoro::QmlTask tap(const QString &productId);

private:
    explicit ProductTapFlow(QObject *parent);
};
