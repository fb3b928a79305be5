#pragma once
// The catalogue: every category with its products, loaded at once, and a local product search.
#include "core/init/di/store.h"
#include "core/models/product_categories/product_categories_model.h"
#include "features/product_categories/service/product_categories_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

class ProductCategoryViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_VALUE_STATE(std::vector<ProductCategoryModel>, productCategories)
    PELLORY_STATE(bool, isServiceRequestLoading, false)
    PELLORY_OPTIONAL_STATE(QString, selectedProductCategory)
    PELLORY_OPTIONAL_STATE(QString, selectedProductCategoryName)
    // Every product of every category, in catalogue order; kept through reloads.
    PELLORY_OPTIONAL_STATE(std::vector<CatalogueProductModel>, productList)
    PELLORY_OPTIONAL_STATE(std::vector<CatalogueProductModel>, selectedProductCategoryProducts)
    PELLORY_STATE(bool, isSearching, false)
    PELLORY_STATE(bool, isLoadingCatalogue, false)
    // A 50 ms pulse on every category choice: the product grid scrolls back to its top.
    PELLORY_STATE(bool, updateProductList, false)
    PELLORY_OPTIONAL_STATE(std::vector<CatalogueProductModel>, searchResults)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ProductCategoryViewModel(QObject *parent);
    static ProductCategoryViewModel *create(QQmlEngine *, QJSEngine *);

    // Loads the whole catalogue in the current language; a failed load keeps what is shown.
    QCoro::Task<> getProductCategories();
    Q_INVOKABLE QCoro::QmlTask getProductCategoriesAsync();
    QCoro::Task<> setSelectedProductCategory(QString categoryId);
    Q_INVOKABLE QCoro::QmlTask setSelectedProductCategoryAsync(const QString &categoryId);
    // Forgets the catalogue and loads it again.
    QCoro::Task<> resetCatalogue();
    Q_INVOKABLE QCoro::QmlTask resetCatalogueAsync();

    // Searches product names from three characters on (Greek accents and case folded).
    Q_INVOKABLE void productSearch(const QString &query);
    // Changes nothing: an empty search ends the search.
    Q_INVOKABLE void setIsSearching(bool searching);
    Q_INVOKABLE void setIsServiceLoading(bool loading);

private:
    ProductCategoriesService m_service;
};
