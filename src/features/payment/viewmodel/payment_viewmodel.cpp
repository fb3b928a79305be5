/*
 * Gives the store its name and leaves the singleton definition to the macro.
 */
#include "features/payment/viewmodel/payment_viewmodel.h"

#include "core/init/di/locator.h"

PaymentViewModel::PaymentViewModel(QObject *parent) : Store(QStringLiteral("_PaymentViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(PaymentViewModel)
