/*
 * Names the store for its base class and sets it up as a singleton.
 */
#include "features/receipts/viewmodel/receipts_viewmodel.h"

#include "core/init/di/locator.h"

ReceiptsViewModel::ReceiptsViewModel(QObject *parent) : Store(QStringLiteral("_ReceiptsViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(ReceiptsViewModel)
