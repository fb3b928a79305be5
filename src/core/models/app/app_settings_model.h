#pragma once
#include <QMetaType>
#include "core/models/record.h"

// The behaviour settings of this terminal (stored under "appSettings"). Readers treat an unset
// flag as false.
struct AppSettingsModel {
    // A product without modifiers, not weighed and with one size joins the order at once.
    std::optional<bool> autoAdd;
    // Edited and stored; nothing else reads it.
    std::optional<bool> paymentRedirect;
    // After a dine-in order is placed the main screen returns to the table plan.
    std::optional<bool> placeOrderRedirectToCategories;
    // The order actions offer partial payment.
    std::optional<bool> enablePartialPayment;

    PELLORY_RECORD(AppSettingsModel);
};

Q_DECLARE_METATYPE(AppSettingsModel)
