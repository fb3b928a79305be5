#pragma once
// The catalogue: every category with its products, loaded at once.
#include "core/init/di/store.h"
#include "core/models/product_categories/product_categories_model.h"

#include <vector>

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class ProductCategoryViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_VALUE_STATE(std::vector<ProductCategoryModel>, productCategories)
    PELLORY_OPTIONAL_STATE(QString, selectedProductCategory)
    PELLORY_OPTIONAL_STATE(QString, selectedProductCategoryName)
    PELLORY_STATE(bool, isLoadingCatalogue, false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ProductCategoryViewModel(QObject *parent);
    static ProductCategoryViewModel *create(QQmlEngine *, QJSEngine *);
};
