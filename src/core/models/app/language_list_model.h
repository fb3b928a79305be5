#pragma once
#include <QMetaType>
#include "core/helpers/json_fwd.h"

#include <QString>

#include <optional>

// One language: the stored choice (only `code` and `id`) or a row of the built-in language list.
struct LanguageListModel {
    std::optional<QString> id;     // the back end's language id, as text
    std::optional<QString> code;   // two-letter code
    std::optional<QString> name;   // English name
    std::optional<QString> label;  // the language's own name for itself

    Json toJson() const;
    bool operator==(const LanguageListModel &) const = default;
};

Q_DECLARE_METATYPE(LanguageListModel)
