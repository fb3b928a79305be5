/*
 * Turns receipt values into what the page shows: colour classes, permitted actions, captions and
 * filter lists. The functions keep no state and work from their arguments, the type table and the
 * current language. actionsFor() and receiptTypeText() both look a type up through receiptType(),
 * so they agree on which types are known, while cardTone() compares type numbers directly. Values
 * that no list knows share one placeholder text.
 */
#include "features/receipts/viewmodel/receipt_display_rules.h"

#include "core/constants/receipt_types.h"
#include "core/helpers/record_text.h"
#include "core/localization/lang.h"

namespace receipt_display {

namespace {

constexpr int retailReceipt = 1;
constexpr int invoice = 3;

// Without a value the bare word is returned; with one, its number follows in brackets, so two
// different unknown values can be told apart.
QString unknown(std::optional<int> value)
{
    const QString text = Lang::current().receipts_unknown();
    return value ? text + QStringLiteral(" (") + QString::number(*value) + u')' : text;
}

// Works on its own copy, so the caller's list changes only when the result is assigned back.
// Toggling 3 in {1, 3, 5} gives {1, 5}; toggling it again gives {1, 5, 3}, as a value comes back
// at the end.
template <class List, class Value>
List toggledIn(List list, const Value &value)
{
    const auto at = list.indexOf(value);
    if (at < 0)
        list.append(value);
    else
        list.removeAt(at);
    return list;
}

} // namespace

CardTone cardTone(const PastReceiptModel &row)
{
    if (row.canceled)
        return CardTone::Cancelled;
    if (row.receiptType == invoice)
        return CardTone::Invoice;
    if (row.receiptType == retailReceipt)
        return CardTone::Retail;
    return CardTone::Other;
}

std::optional<ReceiptTypeModel> receiptType(std::optional<int> value)
{
    if (!value)
        return std::nullopt;
    for (ReceiptTypeModel &type : receipt_types::getReceiptTypes())
        if (type.value == *value)
            return std::move(type);
    return std::nullopt;
}

Actions actionsFor(std::optional<int> type, std::optional<bool> canceled)
{
    Actions actions;
    const std::optional<ReceiptTypeModel> known = receiptType(type);
    const bool open = !canceled.value_or(false);
    // An unknown type has no permissions to read, so it allows neither action. The reprint flag is
    // left at its default of true.
    actions.alter = open && known && known->allowTransform;
    actions.cancel = open && known && known->allowCancel;
    return actions;
}

QString receiptTypeText(std::optional<int> value)
{
    const std::optional<ReceiptTypeModel> type = receiptType(value);
    return type ? type->text : unknown(value);
}

QString orderOriginName(const OrderOriginsModel &origin)
{
    const QString name = string_helper::getLangText(origin.text.value_or(LanguageTexts{}));
    // An origin with neither a name nor a key gives an empty string.
    return name.isEmpty() ? origin.key.value_or(QString()) : name;
}

QString orderOriginText(const std::optional<InitialDataModel> &initialData, std::optional<int> origin)
{
    if (!initialData || !initialData->orderOrigins)
        return QString();
    // The test on origin is needed: two absent optionals compare equal, so without it an absent
    // origin would match an entry that has no value.
    if (origin)
        for (const OrderOriginsModel &entry : *initialData->orderOrigins)
            if (entry.value == origin)
                return orderOriginName(entry);
    return unknown(origin);
}

QString paymentMethodsText(const std::vector<PaymentHistoryModel> &payments)
{
    // A payment without a method text counts as an empty name, which is listed once like the
    // others.
    const auto methodsWhere = [&payments](auto keep) {
        QStringList methods;
        for (const PaymentHistoryModel &payment : payments) {
            if (!keep(payment))
                continue;
            const QString method = payment.paymentTypeText.value_or(QString());
            if (!methods.contains(method))
                methods.append(method);
        }
        return methods;
    };
    // A receipt carries the payments it was issued for. Of an order's whole history only its full
    // payments count; a receipt that holds only a partial payment (two units paid by card) was
    // issued for that one, and a cancelled receipt holds only cancelled ones: both still name how
    // they were paid rather than leaving the method blank.
    QStringList methods = methodsWhere([](const PaymentHistoryModel &p) { return p.isCancelled == false && p.isPartialPayment == false; });
    // Each pass is looser than the last and runs only when that one found nothing. A single
    // partial payment that is not cancelled fails the first pass and is named by the second.
    // Comparing with "== false" rejects an absent flag, while "!= true" accepts it.
    if (methods.isEmpty())
        methods = methodsWhere([](const PaymentHistoryModel &p) { return p.isCancelled != true; });
    if (methods.isEmpty())
        methods = methodsWhere([](const PaymentHistoryModel &) { return true; });
    QString text;
    // A method standing alone gets no comma but still both spaces: "Cash  ".
    for (qsizetype i = 0; i < methods.size(); ++i) {
        text += methods[i] + u' ';
        if (i + 1 < methods.size())
            text += u',';
        text += u' ';
    }
    return text;
}

QString addressText(const CustomerAddressModel &address)
{
    return address.addressName + u' ' + address.streetNo + QStringLiteral(", ") + address.zipCode + QStringLiteral(", ")
        + address.city;
}

QList<int> toggled(QList<int> list, int value) { return toggledIn(std::move(list), value); }

QStringList toggled(QStringList list, const QString &value) { return toggledIn(std::move(list), value); }

} // namespace receipt_display
