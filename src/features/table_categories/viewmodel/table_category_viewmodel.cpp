#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include "core/init/di/locator.h"

TableCategoryViewModel::TableCategoryViewModel(QObject *parent) : Store(QStringLiteral("_TableCategoryViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(TableCategoryViewModel)
