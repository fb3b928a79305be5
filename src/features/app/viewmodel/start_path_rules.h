#pragma once
// The pure rules of the start path: which addresses the address form accepts, and what the
// branch data says about the manual card-payment limit and the branch's language.
#include "core/models/app/language_list_model.h"
#include "core/models/initial_data/initial_data_model.h"

#include <QString>

#include <optional>

namespace start_path {

// An absolute URI in the sense of RFC 3986: a scheme and no fragment ("localhost:7220" counts,
// its scheme being "localhost"; "192.168.1.5:7220" does not, a scheme cannot begin with a digit).
bool isAbsoluteUri(const QString &text);

// What the branch data says about the seconds allowed for a manual card payment: the setting
// "timelimitformanualcardpayment" (any case) of the first "User" settings group.
struct CardPaymentTimeLimit {
    // False when that group is missing or holds no settings: the limit keeps its value.
    bool applies = false;
    // None when the setting is missing, empty or not a whole number.
    std::optional<int> seconds;
};
CardPaymentTimeLimit cardPaymentTimeLimit(const InitialDataModel &data);

// The branch's language from the setting "language" of the first "User" group, matched against
// the languages by their id: its code (lower case) and id (decimal text), or none.
std::optional<LanguageListModel> branchLanguage(const InitialDataModel &data);

// The code (lower case) of the first language whose id is `languageId`; none when no language
// has it or it has no code.
std::optional<QString> languageCode(const InitialDataModel &data, int languageId);

} // namespace start_path
