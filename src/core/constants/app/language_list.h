#pragma once
// The built-in list of languages that labels a language code with the language's own name
// ("el" → "Ελληνικά"): 185 rows in ascending order of code, built on first use, never changed.
#include "core/models/app/language_list_model.h"

#include <QList>

#include <optional>

// Every row sets `code` (two lower-case letters), `name` (English) and `label` (the language's
// own name, several forms separated by " / "); `id` stays unset.
const QList<LanguageListModel> &languageList();

// The label of the first row whose code equals `code`; empty for an absent or empty code and for
// a code the list lacks. The footer compares exactly (the current language's code is held in
// lower case); the settings drawer compares the back end's keys case-insensitively ("EL" → "el").
QString languageLabel(const std::optional<QString> &code, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
