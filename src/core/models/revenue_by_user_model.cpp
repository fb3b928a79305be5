/*
 * Pairs each data member of one user's revenue with its JSON key, in a table that fields() builds
 * on its first call and returns by reference from then on.
 */
#include "core/models/revenue_by_user_model.h"

// The return type is deduced from the body, so code that calls this has to stand below the
// definition.
const auto &RevenueByUserModel::fields()
{
    using namespace record;
    using M = RevenueByUserModel;
    static const auto table = std::tuple{
        field(&M::userId, "UserId"),
        field(&M::firstName, "Firstname").writtenAs("FirstName"),
        field(&M::lastName, "Lastname").writtenAs("LastName"),
        field(&M::displayName, "DisplayName"),
        field(&M::numberOfReceipt, "NumberOfReceipt"),
        field(&M::date, "Date"),
        field(&M::totalAmount, "TotalAmount"),
        field(&M::cashAmount, "CashAmount"),
        field(&M::cardAmount, "CardAmount"),
        field(&M::creditAmount, "CreditAmount"),
        field(&M::depositAmount, "DepositAmount"),
        field(&M::irisAmount, "IrisAmount"),
        field(&M::tipAmount, "TipAmount"),
    };
    return table;
}
PELLORY_RECORD_JSON(RevenueByUserModel)
