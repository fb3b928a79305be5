#include "features/order/viewmodel/order_viewmodel.h"

#include "core/init/di/locator.h"

OrderViewModel::OrderViewModel(QObject *parent) : Store(QStringLiteral("_OrderViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(OrderViewModel)
