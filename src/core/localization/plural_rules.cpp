#include "core/localization/plural_rules.h"

#include "core/localization/locale_name.h"

#include <QHash>

#include <cstdlib>

namespace {

// The shapes that CLDR's rule for "one" takes on integer counts. Languages missing here put
// only the count 1 in "one" (most European languages) or have no "one" at all (Chinese,
// Japanese, ...), and for both the count 1 alone takes the one form.
enum class OneRule {
    OnlyOne,
    ZeroOrOne,            // i = 0,1: French, Portuguese, Hindi, Armenian, ...
    EndsInOneNotEleven,   // n % 10 = 1 and n % 100 != 11: Russian, Ukrainian, Croatian, Icelandic, ...
    EndsInOne,            // n % 10 = 1: Manx
    HundredsPlusOne,      // n % 100 = 1: Slovenian
    Breton,               // n % 10 = 1 and n % 100 != 11, 71, 91
    OneOrEleven,          // Scottish Gaelic
    Filipino,             // n = 1,2,3 or n % 10 != 4,6,9
    CentralAtlasTamazight // n = 0..1 or 11..99
};

OneRule ruleFor(const QString &localeName)
{
    if (locale_name::canonical(localeName) == u"pt_PT")
        return OneRule::OnlyOne;
    static const QHash<QString, OneRule> rules = [] {
        QHash<QString, OneRule> table;
        for (const char *code : {"ak", "am", "as", "bho", "bn", "doi", "fa", "ff", "fr", "gu", "guw", "hi", "hy", "kab",
                                 "kn", "ln", "mg", "nso", "pa", "pcm", "pt", "shi", "si", "ti", "wa", "zu"})
            table.insert(QString::fromLatin1(code), OneRule::ZeroOrOne);
        for (const char *code : {"be", "bs", "hr", "is", "lt", "lv", "mk", "prg", "ru", "sh", "sr", "uk"})
            table.insert(QString::fromLatin1(code), OneRule::EndsInOneNotEleven);
        table.insert(QStringLiteral("gv"), OneRule::EndsInOne);
        table.insert(QStringLiteral("sl"), OneRule::HundredsPlusOne);
        table.insert(QStringLiteral("br"), OneRule::Breton);
        table.insert(QStringLiteral("gd"), OneRule::OneOrEleven);
        for (const char *code : {"ceb", "fil", "tl"})
            table.insert(QString::fromLatin1(code), OneRule::Filipino);
        table.insert(QStringLiteral("tzm"), OneRule::CentralAtlasTamazight);
        return table;
    }();
    return rules.value(locale_name::shortForm(localeName), OneRule::OnlyOne);
}

} // namespace

namespace plural_rules {

bool isOne(const QString &localeName, int count)
{
    // CLDR's operand n is the absolute value.
    const long long n = std::llabs(static_cast<long long>(count));
    if (n == 1)
        return true;
    const long long mod10 = n % 10;
    const long long mod100 = n % 100;
    switch (ruleFor(localeName)) {
    case OneRule::OnlyOne:
        return false;
    case OneRule::ZeroOrOne:
        return n == 0;
    case OneRule::EndsInOneNotEleven:
        return mod10 == 1 && mod100 != 11;
    case OneRule::EndsInOne:
        return mod10 == 1;
    case OneRule::HundredsPlusOne:
        return mod100 == 1;
    case OneRule::Breton:
        return mod10 == 1 && mod100 != 11 && mod100 != 71 && mod100 != 91;
    case OneRule::OneOrEleven:
        return n == 11;
    case OneRule::Filipino:
        return n == 2 || n == 3 || (mod10 != 4 && mod10 != 6 && mod10 != 9);
    case OneRule::CentralAtlasTamazight:
        return n == 0 || (n >= 11 && n <= 99);
    }
    return false;
}

} // namespace plural_rules
