#pragma once
#include "core/helpers/json_fwd.h"
#include "core/models/qml_value.h"

#include <QString>

#include <optional>
#include <vector>

// One entry of the top navigation; built only by the navigation constants.
struct NavModel {
    Q_GADGET
    QML_VALUE_TYPE(navModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(title)
    PELLORY_QML_PROPERTY(icon)
    PELLORY_QML_PROPERTY(children)
    PELLORY_QML_PROPERTY(navType)

public:
    int id = 0;
    QString title;
    QString icon;  // icon name of the theme's icon font
    std::optional<std::vector<NavModel>> children;
    // The shift tool the entry opens: "endOfShift", "cashierDeposit", "fiscalReport", "revenueByUser".
    std::optional<QString> navType;

    Json toJson() const;
    bool operator==(const NavModel &) const = default;
};

// One destination of the phone's bottom navigation bar.
struct NavigationBarModel {
    int id = 0;  // the page it opens
    QString label;
    QString icon;

    Json toJson() const;
    bool operator==(const NavigationBarModel &) const = default;
};
