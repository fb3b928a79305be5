#pragma once
#include "core/models/qml_value.h"
#include "core/helpers/json_fwd.h"

#include <QString>

// A notice for the snack bar.
struct SnackMessageModel {
    Q_GADGET
    QML_VALUE_TYPE(snackMessageModel)
    PELLORY_QML_PROPERTY(message)
    PELLORY_QML_PROPERTY(type)
    PELLORY_QML_PROPERTY(duration)

public:
    QString message;
    QString type;  // "success", "error" or "info"
    int duration = 4000;  // milliseconds

    Json toJson() const;
    bool operator==(const SnackMessageModel &) const = default;
};
