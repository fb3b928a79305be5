#pragma once
#include "core/models/qml_value.h"
#include "core/helpers/json_fwd.h"

#include <QString>

#include <optional>

// One language: the stored choice (only `code` and `id`) or a row of the built-in language list.
struct LanguageListModel {
    Q_GADGET
    QML_VALUE_TYPE(languageListModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(code)
    PELLORY_QML_PROPERTY(name)
    PELLORY_QML_PROPERTY(label)

public:
    std::optional<QString> id;     // the back end's language id, as text
    std::optional<QString> code;   // two-letter code
    std::optional<QString> name;   // English name
    std::optional<QString> label;  // the language's own name for itself

    Json toJson() const;
    bool operator==(const LanguageListModel &) const = default;
};
