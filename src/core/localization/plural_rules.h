#pragma once
// Which counts a locale's plural rules (Unicode CLDR, integer counts) put in the category "one".
// A plural message shows its one form for these and its other form for every other category.
#include <QString>

namespace plural_rules {

// True for a count of exactly 1 in every locale, and for the further counts that the locale's
// language puts in "one": 0 in French or Hindi, 21 and 101 in Russian, and so on. For the
// languages of the catalogues (en, el, es) only 1 is "one".
bool isOne(const QString &localeName, int count);

} // namespace plural_rules
