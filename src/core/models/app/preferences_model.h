#pragma once
#include <QMetaType>
#include "core/models/record.h"

// The display settings of this terminal (stored under "userPreferences").
struct PreferencesModel {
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
    std::optional<bool> categoryIsBold;
    std::optional<bool> productIsBold;
    std::optional<bool> categoryIsUppercase;
    std::optional<bool> productIsUppercase;

    PELLORY_RECORD(PreferencesModel);
};

Q_DECLARE_METATYPE(PreferencesModel)
