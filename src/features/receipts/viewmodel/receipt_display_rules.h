#pragma once
// The rules of the receipts page that do not depend on a screen: the colour class of a receipt
// card, which actions a receipt offers, the texts of the details panel that are built from several
// fields, and the ticking of a filter. Texts that need a language read the current one.
#include "core/models/customer/customer_address_model.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/payment_history_model.h"
#include "core/models/payment/receipt_type_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace receipt_display {

// The status of a receipt at a glance, first match: cancelled, invoice (type 3), retail receipt
// (type 1), anything else.
enum class CardTone { Cancelled = 0, Invoice = 1, Retail = 2, Other = 3 };
CardTone cardTone(const PastReceiptModel &row);

// What the details panel offers: REPRINT always; ALTER and CANCEL by the receipt type's
// permissions, never on a cancelled receipt (an absent flag counts as not cancelled).
struct Actions {
    bool reprint = true;
    bool alter = false;
    bool cancel = false;
    bool operator==(const Actions &) const = default;
};
Actions actionsFor(std::optional<int> receiptType, std::optional<bool> canceled);

// The row of the ten known types with that value; none for an absent or unknown type.
std::optional<ReceiptTypeModel> receiptType(std::optional<int> value);
// The type's name in the current language; for an unknown type a placeholder naming the value
// ("Unknown (12)"), so that a type the back end adds later still shows.
QString receiptTypeText(std::optional<int> value);

// An order origin as the user reads it: its name in the current language ("Dine in", "Εστιατόριο"),
// else its key when the back end sends no names ("DineIn" is a code, not a caption).
QString orderOriginName(const OrderOriginsModel &origin);
// The name of the branch's order origin with that value. "" without branch data or without an
// origin list in them; a placeholder for an origin the list does not hold.
QString orderOriginText(const std::optional<InitialDataModel> &initialData, std::optional<int> origin);

// The receipt's payment methods: the payments neither cancelled nor partial (an absent flag leaves
// the payment out), each method once in the order of first appearance, each followed by " ", all
// but the last by "," and then " ": "Cash , Card  ". A receipt with no such payment names those it
// holds: its partial payments not cancelled, else (a cancelled receipt) all of them.
QString paymentMethodsText(const std::vector<PaymentHistoryModel> &payments);

// "<name> <street no>, <zip>, <city>".
QString addressText(const CustomerAddressModel &address);

// The filter list with `value` ticked or unticked: appended when absent, else its first
// occurrence removed. The list keeps the order of ticking.
QList<int> toggled(QList<int> list, int value);
QStringList toggled(QStringList list, const QString &value);

} // namespace receipt_display
