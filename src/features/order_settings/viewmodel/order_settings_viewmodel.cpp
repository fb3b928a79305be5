/*
 * Builds the store under a fixed name and registers it as a singleton; setType() leaves `type` as
 * it was.
 */
#include "features/order_settings/viewmodel/order_settings_viewmodel.h"

#include "core/init/di/locator.h"

OrderSettingsViewModel::OrderSettingsViewModel(QObject *parent) : Store(QStringLiteral("_OrderSettingsViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(OrderSettingsViewModel)

void OrderSettingsViewModel::setType(const QString &)
{
    ActionRun run(this, "setType");
}
