/*
 * Holds sizes, widths, a scale and text style switches as one value with QML properties. All
 * fields are optional and start unset, so a setting that was never chosen stays distinct from 0 or
 * false. A new setting needs its field, its property line and an entry in the table of fields().
 */
#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// The display settings of this terminal (stored under "userPreferences").
struct PreferencesModel {
    Q_GADGET
    QML_VALUE_TYPE(preferencesModel)
    PELLORY_QML_PROPERTY(leftColumnWidth)
    PELLORY_QML_PROPERTY(rightColumnWidth)
    PELLORY_QML_PROPERTY(categorySize)
    PELLORY_QML_PROPERTY(categoryFontSize)
    PELLORY_QML_PROPERTY(itemSize)
    PELLORY_QML_PROPERTY(itemIconSize)
    PELLORY_QML_PROPERTY(itemFontSize)
    PELLORY_QML_PROPERTY(topNavFontSize)
    PELLORY_QML_PROPERTY(extrasFontSize)
    PELLORY_QML_PROPERTY(orderItemScale)
    PELLORY_QML_PROPERTY(categoryIsBold)
    PELLORY_QML_PROPERTY(productIsBold)
    PELLORY_QML_PROPERTY(categoryIsUppercase)
    PELLORY_QML_PROPERTY(productIsUppercase)

public:
    // Unset is not a width of 0; a reader has to handle the missing value itself.
    std::optional<double> leftColumnWidth;
    std::optional<double> rightColumnWidth;
    std::optional<double> categorySize;
    std::optional<double> categoryFontSize;
    std::optional<double> itemSize;
    std::optional<double> itemIconSize;
    std::optional<double> itemFontSize;
    std::optional<double> topNavFontSize;
    std::optional<double> extrasFontSize;
    std::optional<double> orderItemScale;
    // An optional holding false still tests as true, so read the value inside it, not just whether
    // it is there.
    std::optional<bool> categoryIsBold;
    std::optional<bool> productIsBold;
    std::optional<bool> categoryIsUppercase;
    std::optional<bool> productIsUppercase;

    PELLORY_RECORD(PreferencesModel);
};
