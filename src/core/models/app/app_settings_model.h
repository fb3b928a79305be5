#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// The behaviour settings of this terminal (stored under "appSettings"). Readers treat an unset
// flag as false.
struct AppSettingsModel {
    Q_GADGET
    QML_VALUE_TYPE(appSettingsModel)
    PELLORY_QML_PROPERTY(autoAdd)
    PELLORY_QML_PROPERTY(paymentRedirect)
    PELLORY_QML_PROPERTY(placeOrderRedirectToCategories)
    PELLORY_QML_PROPERTY(enablePartialPayment)
    PELLORY_QML_PROPERTY(fullScreen)

public:
    // A product without modifiers, not weighed and with one size joins the order at once.
    std::optional<bool> autoAdd;
    // Edited and stored; nothing else reads it.
    std::optional<bool> paymentRedirect;
    // After a dine-in order is placed the main screen returns to the table plan.
    std::optional<bool> placeOrderRedirectToCategories;
    // The order actions offer partial payment.
    std::optional<bool> enablePartialPayment;
    // The window covers the whole screen (a kiosk terminal); unset or false: an ordinary window
    // that fits the screen. Written only once chosen, so the records stored before it read as
    // they did.
    std::optional<bool> fullScreen = std::nullopt;

    PELLORY_RECORD(AppSettingsModel);
};
