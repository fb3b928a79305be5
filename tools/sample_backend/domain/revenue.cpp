/*
 * Adds up one day's payments from the receipts into a row per user, adds the day's deposits, then
 * writes the rows as JSON sorted by name. A row starts with the first payment or deposit found for
 * a user, so a deposit alone gives a row with zero receipts.
 */
#include "domain/revenue.h"

#include "domain/clock.h"

#include <QMap>
#include <QSet>

namespace revenue {

namespace {

struct Row {
    QSet<QString> receipts;
    Cents cash = 0, card = 0, credit = 0, deposit = 0, tip = 0;
};

} // namespace

Json byUser(const Restaurant &r, const QString &day)
{
    QMap<QString, Row> rows;
    for (const auto &receipt : r.receipts) {
        // The payment's own stamp decides the day. A cancelling document holds a copy of the
        // payment that is not marked cancelled, so it is skipped by its link; otherwise the
        // cancelled amount would count again.
        const Payment &p = receipt.payment;
        if (!receipt.cancelsReceiptId.isEmpty() || p.cancelled || clock_text::dayOf(p.dtStamp) != day)
            continue;
        Row &row = rows[p.userId];
        row.receipts.insert(receipt.id);
        // A missing payment type, or a key other than Card and Credit, counts as cash.
        const PaymentType *type = r.paymentType(p.paymentTypeId);
        const QString kind = type ? type->key : QString();
        if (kind == QLatin1String("Card"))
            row.card += p.amount;
        else if (kind == QLatin1String("Credit"))
            row.credit += p.amount;
        else
            row.cash += p.amount;
        row.tip += p.tip;
    }
    for (const auto &d : r.deposits)
        if (clock_text::dayOf(d.dtStamp) == day)
            rows[d.userId].deposit += d.amount;

    QList<std::pair<QString, Json>> sorted;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // value() gives an empty User for an unknown id, so the amounts are still listed, without
        // a name.
        const User user = r.users.value(it.key());
        const Row &row = it.value();
        Json j = Json::object();
        j["UserId"] = it.key();
        j["Firstname"] = user.firstName;
        j["Lastname"] = user.lastName;
        j["DisplayName"] = user.fullName();
        j["NumberOfReceipt"] = int(row.receipts.size());
        j["Date"] = day + QStringLiteral("T00:00:00");
        // Tips and deposits stay out of the total: 10.00 in cash with a 1.00 tip and 20.00 by card
        // give 30.00.
        j["TotalAmount"] = money::toJson(row.cash + row.card + row.credit);
        j["CashAmount"] = money::toJson(row.cash);
        j["CardAmount"] = money::toJson(row.card);
        j["CreditAmount"] = money::toJson(row.credit);
        j["DepositAmount"] = money::toJson(row.deposit);
        j["IrisAmount"] = money::toJson(0);
        j["TipAmount"] = money::toJson(row.tip);
        sorted.append({user.lastName + user.firstName, std::move(j)});
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    Json list = Json::array();
    for (auto &[key, row] : sorted)
        list.push_back(std::move(row));
    return list;
}

} // namespace revenue
