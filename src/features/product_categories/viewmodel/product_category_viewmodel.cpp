#include "features/product_categories/viewmodel/product_category_viewmodel.h"

#include "core/init/di/locator.h"

ProductCategoryViewModel::ProductCategoryViewModel(QObject *parent) : Store(QStringLiteral("_ProductCategoryViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(ProductCategoryViewModel)
