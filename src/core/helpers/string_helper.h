#pragma once
// The shared text helpers of every screen, in namespace string_helper: numbers and money
// (number_format.h), dates and durations (date_format.h), texts of records in the current
// language and course names (record_text.h), colours (color_helper.h), and below the Greek
// upper case and the app-reset code.
#include "core/helpers/color_helper.h"
#include "core/helpers/date_format.h"
#include "core/helpers/number_format.h"
#include "core/helpers/record_text.h"

#include <QDateTime>
#include <QString>

namespace string_helper {

// Greek accents and the final sigma folded (ά→α, ..., Ώ→Ω, ς→σ; Ί keeps its accent), then upper
// case by the Unicode rules: "καφές" gives "ΚΑΦΕΣ".
QString sanitizeUppercase(const QString &text);

// The form in which searches compare texts: lower case with every Greek accent and diaeresis
// taken off and the final sigma as σ ("Καφές", "ΚΑΦΕΣ" and "καφες" all give "καφεσ"). It folds
// whatever sanitizeUppercase folds (and Ί, ϊ, ΐ, ϋ, ΰ besides), one character for one, so a
// text that contains another still does after folding. Cheap enough to run on every keystroke.
QString searchFold(QStringView text);

// The code the app-reset dialog asks for: the month (1-12) and the hour (0-23) of `now` in local
// time, each times its build-time weight (PELLORY_RESET_CODE_WEIGHTS), added. At most three
// digits; it changes every hour.
int resetCode(const QDateTime &now = QDateTime::currentDateTime());

} // namespace string_helper
