#include "core/helpers/string_helper.h"

#ifndef PELLORY_RESET_CODE_MONTH_WEIGHT
#error "PELLORY_RESET_CODE_MONTH_WEIGHT comes from the build setting PELLORY_RESET_CODE_WEIGHTS"
#endif
#ifndef PELLORY_RESET_CODE_HOUR_WEIGHT
#error "PELLORY_RESET_CODE_HOUR_WEIGHT comes from the build setting PELLORY_RESET_CODE_WEIGHTS"
#endif

namespace string_helper {

namespace {
constexpr int monthWeight = PELLORY_RESET_CODE_MONTH_WEIGHT;
constexpr int hourWeight = PELLORY_RESET_CODE_HOUR_WEIGHT;
static_assert(monthWeight >= 0 && hourWeight >= 0 && 12 * monthWeight + 23 * hourWeight <= 999,
              "the reset code must stay within three digits");
} // namespace

QString sanitizeUppercase(const QString &text)
{
    static const QString accented = QStringLiteral("άέήίόύώΆΈΉΌΎΏς");
    static const QString plain = QStringLiteral("αεηιουωΑΕΗΟΥΩσ");
    QString folded = text;
    for (qsizetype i = 0; i < accented.size(); ++i)
        folded.replace(accented[i], plain[i]);
    return folded.toUpper();
}

int resetCode(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    return local.date().month() * monthWeight + local.time().hour() * hourWeight;
}

} // namespace string_helper
