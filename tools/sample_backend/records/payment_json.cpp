/*
 * Copies terminals and card transactions key by key into JSON objects for the client; both
 * functions are stateless and look nothing up, so an object shows the record as it stands at the
 * moment of the call.
 */
#include "records/payment_json.h"

namespace payment_json {

Json terminal(const Terminal &t)
{
    Json j = Json::object();
    j["Id"] = t.id;
    j["FriendlyText"] = t.friendlyText;
    j["TerminalId"] = t.terminalId;
    j["VirtualTerminalId"] = t.virtualTerminalId;
    j["StatusId"] = t.statusId;
    j["BankId"] = t.bankId;
    j["IsAvailable"] = t.available;
    j["IsSoftPos"] = t.softPos;
    j["machineId"] = t.machineId;
    return j;
}

Json cardState(const CardTransaction &t)
{
    Json j = Json::object();
    j["OrderId"] = t.orderId;
    j["PaymentTypeHistoryId"] = t.paymentId;
    j["TransactionId"] = t.id;
    j["TerminalId"] = t.terminalId;
    j["CardPaymentStatus"] = t.status;
    return j;
}

} // namespace payment_json
