#include "features/product/viewmodel/product_viewmodel.h"

#include "core/init/di/locator.h"

ProductViewModel::ProductViewModel(QObject *parent) : Store(QStringLiteral("_ProductViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(ProductViewModel)
