/*
 * Builds the table of receipt types: each row joins a fixed key and number, the number matching
 * the row's place from 0, to a caption in the current language and two permission flags.
 */
#include "core/constants/receipt_types.h"

#include "core/localization/lang.h"

namespace receipt_types {

std::vector<ReceiptTypeModel> getReceiptTypes()
{
    // Read afresh at each call: rows kept in a static would hold on to the old language's
    // captions.
    const Lang lang = Lang::current();
    // Only the retail receipt may be both cancelled and converted into an invoice.
    return {
        {QStringLiteral("DP"), 0, lang.receipt_type_dp(), false, false},
        {QStringLiteral("ALP"), 1, lang.receipt_type_alp(), true, true},
        {QStringLiteral("EAS"), 2, lang.receipt_type_eas(), false, false},
        {QStringLiteral("TIM"), 3, lang.receipt_type_tim(), true, false},
        {QStringLiteral("ATI"), 4, lang.receipt_type_ati(), false, false},
        {QStringLiteral("AAY"), 5, lang.receipt_type_aay(), true, false},
        {QStringLiteral("ASA"), 6, lang.receipt_type_asa(), false, false},
        {QStringLiteral("AEP"), 7, lang.receipt_type_aep(), false, false},
        {QStringLiteral("PTI"), 8, lang.receipt_type_pti(), false, false},
        {QStringLiteral("DAP"), 9, lang.receipt_type_dap(), false, false},
    };
}

} // namespace receipt_types
