#pragma once
#include <QMetaType>
#include "core/helpers/json_fwd.h"

#include <QString>

// A notice for the snack bar.
struct SnackMessageModel {
    QString message;
    QString type;  // "success", "error" or "info"
    int duration = 4000;  // milliseconds

    Json toJson() const;
    bool operator==(const SnackMessageModel &) const = default;
};

Q_DECLARE_METATYPE(SnackMessageModel)
