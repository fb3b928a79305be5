/*
 * Ties each behaviour setting to its JSON key. Only fullScreen is marked whenSet, so a terminal
 * that never chose it stores no such key.
 */
#include "core/models/app/app_settings_model.h"

const auto &AppSettingsModel::fields()
{
    using namespace record;
    using M = AppSettingsModel;
    static const auto table = std::tuple{
        field(&M::autoAdd, "autoAdd"),
        field(&M::paymentRedirect, "paymentRedirect"),
        field(&M::placeOrderRedirectToCategories, "placeOrderRedirectToCategories"),
        field(&M::enablePartialPayment, "enablePartialPayment"),
        field(&M::fullScreen, "fullScreen").whenSet(),
    };
    return table;
}

PELLORY_RECORD_JSON(AppSettingsModel)
