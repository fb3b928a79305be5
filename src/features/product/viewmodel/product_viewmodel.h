#pragma once
// The product screen: the order line being configured.
#include "core/init/di/store.h"
#include "core/models/product_categories/catalogue_product_model.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class ProductViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_OPTIONAL_STATE(CatalogueProductModel, product)
    PELLORY_STATE(int, quantity, 1)
    PELLORY_STATE(QStringList, tableTags, QStringList())

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ProductViewModel(QObject *parent);
    static ProductViewModel *create(QQmlEngine *, QJSEngine *);
};
