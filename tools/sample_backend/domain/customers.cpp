/*
 * Checks, merges, stores and looks up customers kept as JSON objects in the restaurant, keyed by
 * their id. save() first has normalize() turn the request into a checked object, then lays that
 * over the stored customer with overlay(), using the raw request to tell which keys the client
 * really gave. The merged result must have a name and must not clash with another customer before
 * it is stored. Searching and the statistics just read the restaurant's state.
 */
#include "domain/customers.h"

#include "api/api_error.h"
#include "api/request_fields.h"
#include "domain/pricing.h"

#include <algorithm>

namespace customers {

namespace {

// The key gets a value even when the request has no text for it: "" or null, as emptyForNone says.
// overlay() relies on the raw request to tell such a filler from a value the client gave.
Json textField(const Json &in, const char *key, bool emptyForNone, qsizetype max = 200)
{
    const auto value = fields::optText(in, key, max);
    if (value)
        return *value;
    return emptyForNone ? Json("") : Json(nullptr);
}

Json address(Restaurant &r, const Json &in)
{
    const Json &a = fields::object(in, QStringLiteral("CustomerAddresses"));
    Json out = Json::object();
    QString id = fields::textOrEmpty(a, "Id", 64);
    // An id the client sends is kept, so that overlayAddresses() can match the address with a
    // stored one.
    if (id.isEmpty())
        id = r.nextId("addr", r.counters.address);
    out["Id"] = id;
    for (const char *key : {"StreetNo", "AddressName", "ZipCode", "Area", "City", "Country", "AddressPhone", "Title",
                            "Floor", "Bell"})
        out[key] = textField(a, key, true);
    out["Latitude"] = fields::optNumber(a, "Latitude", -90, 90).value_or(0.0);
    out["Longtitude"] = fields::optNumber(a, "Longtitude", -180, 180).value_or(0.0);
    out["CreatedByBranchId"] = textField(a, "CreatedByBranchId", false, 64);
    out["IsPrimary"] = fields::flagOr(a, "IsPrimary", false);
    out["Active"] = fields::flagOr(a, "Active", false);
    out["Deleted"] = fields::flagOr(a, "Deleted", false);
    return out;
}

Json invoiceInfo(Restaurant &r, const Json &in)
{
    Json out = Json::object();
    out["Id"] = textField(in, "Id", false, 64);
    out["CompanyName"] = textField(in, "CompanyName", true);
    out["CompanyName2"] = textField(in, "CompanyName2", true);
    const QString afm = fields::textOrEmpty(in, "AFM", 20);
    // An empty VAT number is accepted; one that is filled in must pass the check digit.
    if (!afm.isEmpty() && !isValidVatNumber(afm))
        throw api_error::badRequest(QStringLiteral("InvalidVatNumber"), QStringLiteral("AFM"));
    out["AFM"] = afm;
    out["DOY"] = textField(in, "DOY", true);
    out["Profession"] = textField(in, "Profession", true);
    const Json *addressIn = fields::optObject(in, "Address");
    // An invoice without an address still gets an address object, with empty texts and an id of
    // its own.
    out["Address"] = address(r, addressIn ? *addressIn : Json::object());
    out["Notes"] = textField(in, "Notes", true, 500);
    return out;
}

// Decomposition splits an accented letter into its base letter and a combining mark; dropping the
// marks and folding case makes "Ά" and "α" equal. Both the query and the searched texts must go
// through here to match.
QString folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toCaseFolded());
    return out;
}

QString digits(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out.append(c);
    return out;
}

QString text(const Json &object, const char *key) { return json::textAt(object, key).value_or(QString()); }

QString afmOf(const Json &customer)
{
    const auto info = customer.find("CustomerInvoiceInfo");
    return info != customer.end() && info->is_object() ? text(*info, "AFM") : QString();
}

// Phone numbers are compared by their digits alone and across both fields, so a Phone of "12-34 5"
// clashes with a Mobile of "12345". Numbers with fewer than five digits are ignored, which also
// keeps two customers without a phone from clashing. An empty e-mail or VAT number does not clash
// either.
bool clashes(const Json &a, const Json &b)
{
    for (const char *key : {"Phone", "Mobile"}) {
        const QString x = digits(text(a, key));
        if (x.size() >= 5 && (x == digits(text(b, "Phone")) || x == digits(text(b, "Mobile"))))
            return true;
    }
    const QString email = text(a, "Email").trimmed();
    if (!email.isEmpty() && email.compare(text(b, "Email").trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    const QString afm = afmOf(a);
    return !afm.isEmpty() && afm == afmOf(b);
}

bool given(const Json &raw, const std::string &key)
{
    const auto it = raw.find(key);
    return it != raw.end() && !it->is_null();
}

// The id as the client sent it. The normalized address cannot tell this, because address() has
// already filled in a new id where there was none.
QString rawId(const Json &raw) { return raw.is_object() ? text(raw, "Id") : QString(); }

// `stored` with the keys that `raw` (the request's object) gives, taken from `incoming` (the
// same object checked and normalized). A key the request leaves out or sends as null keeps what
// is stored: a client that edits a few fields never wipes the ones it did not load.
void overlay(Json &stored, const Json &incoming, const Json &raw);

void overlayAddresses(Json &stored, const Json &incoming, const Json &raw)
{
    if (!stored.is_array()) {
        stored = incoming;
        return;
    }
    // incoming[i] and raw[i] are the same address, because normalize() keeps the order of the list
    // and drops no entry.
    for (size_t i = 0; i < incoming.size(); ++i) {
        const QString id = rawId(raw[i]);
        // An address sent without an id matches nothing and is added as a new one.
        const auto same = std::find_if(stored.begin(), stored.end(),
                                       [&id](const Json &a) { return !id.isEmpty() && text(a, "Id") == id; });
        if (same == stored.end())
            stored.push_back(incoming[i]);
        else
            overlay(*same, incoming[i], raw[i]);
    }
}

void overlay(Json &stored, const Json &incoming, const Json &raw)
{
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        // This also makes sure that raw has the key before raw[it.key()] is read below. In a
        // merged address it keeps the stored id when the client sent none, and the id that
        // address() made up is discarded.
        if (!given(raw, it.key()))
            continue;
        // A key that is not stored yet is created as null here, so the branches below take the
        // incoming value whole. Two objects are merged key by key instead: an invoice sent with
        // just a new DOY keeps its stored CompanyName.
        Json &target = stored[it.key()];
        if (it.key() == "CustomerAddresses")
            overlayAddresses(target, it.value(), raw[it.key()]);
        else if (it.value().is_object() && target.is_object())
            overlay(target, it.value(), raw[it.key()]);
        else
            target = it.value();
    }
}

} // namespace

bool isValidVatNumber(const QString &vatNumber)
{
    if (vatNumber.size() != 9 || digits(vatNumber) != vatNumber)
        return false;
    int sum = 0;
    // The first eight digits are weighted 256, 128 and so on down to 2. For 123456783 the sum is
    // 1004, which leaves 3 when divided by 11, and 3 is the ninth digit. A remainder of 10 counts
    // as 0, hence the second modulo.
    for (int i = 0; i < 8; ++i)
        sum += vatNumber[i].digitValue() << (8 - i);
    return sum % 11 % 10 == vatNumber[8].digitValue();
}

Json normalize(Restaurant &r, const Json &in)
{
    const Json &c = fields::object(in, QStringLiteral("Customer"));
    Json out = Json::object();
    out["Id"] = textField(c, "Id", false, 64);
    for (const char *key : {"FirstName", "LastName"})
        out[key] = textField(c, key, true);
    for (const char *key : {"Phone", "Mobile", "Email", "CustomerGroupId", "MembershipCardNumber"})
        out[key] = textField(c, key, false);
    out["IsCompany"] = fields::flagOr(c, "IsCompany", false);
    out["Notes"] = textField(c, "Notes", true, 500);
    out["CreatedByBranchId"] = textField(c, "CreatedByBranchId", false, 64);
    out["Active"] = fields::flagOr(c, "Active", false);
    out["HasInvoice"] = fields::flagOr(c, "HasInvoice", false);
    // Unlike the keys above, the invoice and the address list stay out of the result when the
    // request does not have them.
    if (const Json *info = fields::optObject(c, "CustomerInvoiceInfo"))
        out["CustomerInvoiceInfo"] = invoiceInfo(r, *info);
    if (const Json *addresses = fields::optArray(c, "CustomerAddresses")) {
        if (addresses->size() > 20)
            throw api_error::badRequest(QStringLiteral("TooManyItems"), QStringLiteral("CustomerAddresses"));
        Json list = Json::array();
        for (const auto &a : *addresses)
            list.push_back(address(r, a));
        out["CustomerAddresses"] = std::move(list);
    }
    return out;
}

Json save(Restaurant &r, const Json &in)
{
    const Json incoming = normalize(r, in);
    QString id = text(incoming, "Id");
    // An id that is not stored is refused; it does not create a customer under an id chosen by the
    // client.
    if (!id.isEmpty() && !r.customers.contains(id))
        throw api_error::unknown(QStringLiteral("Customer"), QStringLiteral("Id"));
    Json customer = incoming;
    if (!id.isEmpty()) {
        // The merge works on a copy, so the stored customer is unchanged when a check below
        // throws.
        customer = r.customers.value(id);
        overlay(customer, incoming, in);
    }
    // Checked after the merge, so an update that sends just a phone passes on the stored name. One
    // of the two names is enough.
    if (text(customer, "FirstName").trimmed().isEmpty() && text(customer, "LastName").trimmed().isEmpty())
        throw api_error::badRequest(QStringLiteral("NameRequired"), QStringLiteral("LastName"));
    // The customer's own entry is skipped, or each update would clash with itself. A new customer
    // has an empty id here and is compared with all the others.
    for (auto it = r.customers.cbegin(); it != r.customers.cend(); ++it)
        if (it.key() != id && clashes(customer, it.value()))
            throw api_error::conflict(QStringLiteral("CustomerAlreadyExists"));
    if (id.isEmpty()) {
        id = r.nextId("c", r.counters.customer);
        customer["Id"] = id;
        // For a new customer this replaces whatever branch the request named.
        customer["CreatedByBranchId"] = "branch-1";
    }
    r.customers.insert(id, customer);
    return customer;
}

Json search(const Restaurant &r, const QString &query)
{
    const QString wanted = folded(query.trimmed());
    Json found = Json::array();
    if (wanted.isEmpty())
        return found;
    QList<const Json *> hits;
    for (const auto &c : r.customers) {
        const Json *info = c.contains("CustomerInvoiceInfo") && c["CustomerInvoiceInfo"].is_object()
                             ? &c["CustomerInvoiceInfo"] : nullptr;
        // The name is listed in both orders, so "anna smith" and "smith anna" find the same
        // customer.
        const QStringList haystack{
            text(c, "FirstName") + QLatin1Char(' ') + text(c, "LastName"),
            text(c, "LastName") + QLatin1Char(' ') + text(c, "FirstName"),
            text(c, "Phone"), text(c, "Mobile"), text(c, "Email"), text(c, "MembershipCardNumber"),
            info ? text(*info, "CompanyName") : QString(), info ? text(*info, "AFM") : QString()};
        if (std::any_of(haystack.begin(), haystack.end(), [&wanted](const QString &h) { return folded(h).contains(wanted); }))
            hits.append(&c);
    }
    // Customers with equal folded last names keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const Json *a, const Json *b) {
        return folded(text(*a, "LastName")) < folded(text(*b, "LastName"));
    });
    // The cut comes after the sort, so a broad query returns the first 50 by last name.
    for (const Json *c : hits.mid(0, 50))
        found.push_back(*c);
    return found;
}

Json visitStatistics(const Restaurant &r, const QString &customerId, const QString &branchName)
{
    const auto customer = r.customers.constFind(customerId);
    if (customer == r.customers.cend())
        throw api_error::unknown(QStringLiteral("Customer"));
    int visits = 0;
    Cents spent = 0;
    const Order *last = nullptr;
    for (const auto &order : r.orders) {
        // Open and cancelled orders do not count as visits.
        if (order.customerId != customerId || order.status != order_status::closed)
            continue;
        ++visits;
        spent += pricing::order(r, order).paid;
        // The stamps are compared as text, which works because "yyyy-MM-ddTHH:mm:ss" sorts in
        // order of time.
        if (!last || order.dtStamp > last->dtStamp)
            last = &order;
    }
    Json j = Json::object();
    j["CustomerId"] = customerId;
    j["LastVisitBranchId"] = last ? Json("branch-1") : Json(nullptr);
    j["LastVisitBranchText"] = last ? Json(branchName) : Json(nullptr);
    j["LastVisitDTStamp"] = last ? Json(last->dtStamp) : Json(nullptr);
    j["LastVisitAmount"] = money::toJson(last ? pricing::order(r, *last).paid : 0);
    j["NumberOfVisits"] = visits;
    // Whole-cent division drops the rest: 1000 cents over 3 visits give 333, or 3.33. Without
    // visits the average is 0 and nothing is divided.
    j["AverageSpentAmount"] = money::toJson(visits ? spent / visits : 0);
    j["Customer"] = *customer;
    return j;
}

Json taxRegistryEntry(const Restaurant &r, const QString &vatNumber)
{
    // A number that fails the check digit and a well-formed one that the registry lacks are
    // reported with different error codes.
    if (!isValidVatNumber(vatNumber))
        throw api_error::badRequest(QStringLiteral("InvalidVatNumber"));
    for (const auto &entry : r.taxRegistry)
        if (text(entry, "AFM") == vatNumber)
            return entry;
    throw api_error::badRequest(QStringLiteral("VatNumberNotFound"));
}

} // namespace customers
