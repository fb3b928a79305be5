/*
 * Folds text for display and for searching, and computes the reset code. Both folds strip Greek
 * accents, but sanitizeUppercase gives capitals and leaves letters with a dialytika as they are,
 * while searchFold gives lower case and folds those too, so their results cannot be compared with
 * each other.
 */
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
// Month 12 and hour 23 give the largest code, as neither weight is negative. Weights of 10 and 5,
// for example, would reach 120 + 115 = 235.
static_assert(monthWeight >= 0 && hourWeight >= 0 && 12 * monthWeight + 23 * hourWeight <= 999,
              "the reset code must stay within three digits");
} // namespace

QString sanitizeUppercase(const QString &text)
{
    // The two strings pair up by position, so a letter added to one needs its partner at the same
    // place in the other. Folding comes before toUpper(), which would keep the accents: "καφές"
    // becomes "καφεσ", then "ΚΑΦΕΣ".
    static const QString accented = QStringLiteral("άέήίόύώΆΈΉΌΎΏς");
    static const QString plain = QStringLiteral("αεηιουωΑΕΗΟΥΩσ");
    QString folded = text;
    for (qsizetype i = 0; i < accented.size(); ++i)
        folded.replace(accented[i], plain[i]);
    return folded.toUpper();
}

QString searchFold(QStringView text)
{
    // The buffer starts uninitialised and is filled through a raw pointer, so each path through
    // the loop must write exactly one character. Positions in the result therefore match those in
    // `text`.
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *out++ = u >= u'A' && u <= u'Z' ? QChar(char16_t(u + 32)) : c;
            continue;
        }
        char16_t plain = 0;
        switch (u) {
        case u'ά': case u'Ά': plain = u'α'; break;
        case u'έ': case u'Έ': plain = u'ε'; break;
        case u'ή': case u'Ή': plain = u'η'; break;
        case u'ί': case u'Ί': case u'ϊ': case u'Ϊ': case u'ΐ': plain = u'ι'; break;
        case u'ό': case u'Ό': plain = u'ο'; break;
        case u'ύ': case u'Ύ': case u'ϋ': case u'Ϋ': case u'ΰ': plain = u'υ'; break;
        case u'ώ': case u'Ώ': plain = u'ω'; break;
        case u'ς': plain = u'σ'; break;
        // The micro sign, for example, goes to capital Μ and then to the Greek letter μ.
        default:
            // Through upper case first, as sanitizeUppercase goes, so that case variants meet.
            plain = char16_t(QChar::toLower(QChar::toUpper(char32_t(u))));
            break;
        }
        *out++ = QChar(plain);
    }
    return folded;
}

int resetCode(const QDateTime &now)
{
    // The code follows the device's local month and hour, whatever time zone `now` is given in.
    const QDateTime local = now.toLocalTime();
    return local.date().month() * monthWeight + local.time().hour() * hourWeight;
}

} // namespace string_helper
