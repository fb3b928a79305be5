/*
 * Builds a Restaurant from a seed JSON and the current time. A Loader reads the seed section by
 * section into its Restaurant, and later sections look up what earlier ones stored: texts need the
 * languages, tables the order types, orders nearly everything. Orders are not written into the
 * state directly; they are opened, filled, paid and cancelled through the domain functions, so the
 * same checks apply to them. Times in the seed are relative to now, which keeps the data recent
 * whenever it is loaded. Bad input ends in a SeedError.
 */
#include "domain/seed_loader.h"

#include "api/api_error.h"
#include "core/helpers/json.h"
#include "domain/clock.h"
#include "domain/money.h"
#include "domain/order_lifecycle.h"
#include "domain/order_lines.h"
#include "domain/payments.h"
#include "domain/pricing.h"
#include "domain/receipts.h"
#include "records/texts_json.h"

#include <QHash>
#include <QTime>

#include <algorithm>

namespace seed_loader {

namespace {

// Marked noreturn so that the helpers below can use a value right after the check that calls this.
[[noreturn]] void fail(const QString &what) { throw SeedError(what.toStdString()); }

// For keys the seed must have; optionalText is the counterpart that gives "" instead of failing.
QString text(const Json &object, const char *key)
{
    const auto value = json::textAt(object, key);
    if (!value)
        fail(QStringLiteral("missing text \"%1\"").arg(QLatin1String(key)));
    return *value;
}

QString optionalText(const Json &object, const char *key) { return json::textAt(object, key).value_or(QString()); }

// Falls back both when the key is absent and when the value is not a JSON integer, so 2.0 or "2"
// gives the fallback without an error.
int integer(const Json &object, const char *key, int fallback)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool flag(const Json &object, const char *key, bool fallback = false)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Stricter than integer and flag: an absent key gives the fallback, but a value that is present
// and does not read as an amount fails the load.
Cents cents(const Json &object, const char *key, Cents fallback = 0)
{
    const auto it = object.find(key);
    if (it == object.end())
        return fallback;
    const auto value = money::fromJson(*it);
    if (!value)
        fail(QStringLiteral("not an amount: \"%1\"").arg(QLatin1String(key)));
    return *value;
}

// Returns a reference, either into the object passed in or to the shared empty list, so the object
// must outlive the loop that uses the result. An absent key counts as an empty list, while a value
// of another type fails.
const Json &list(const Json &object, const char *key)
{
    static const Json empty = Json::array();
    const auto it = object.find(key);
    if (it == object.end())
        return empty;
    if (!it->is_array())
        fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
    return *it;
}

// Holds the state being built and the lookups that the steps share. The seed is kept by reference
// and must outlive the loader; load runs the steps in the order they need.
struct Loader {
    Loader(const Json &seed, const QDateTime &now) : seed(seed), now(now) {}

    const Json &seed;
    // One fixed moment for the whole load, so all relative times are measured from the same point.
    const QDateTime now;
    Restaurant r;
    // Language code to id, filled by branch. texts rejects codes that are not in it, so branch has
    // to run before any other step.
    QHash<QString, int> languageIds;

    // {"el": "...", "en": "..."} with optional {"el": ...} abbreviations and descriptions beside it.
    Texts texts(const Json &owner, const char *key = "Text")
    {
        Texts result;
        const auto it = owner.find(key);
        if (it == owner.end())
            return result;
        if (!it->is_object())
            fail(QStringLiteral("\"%1\" is not a text map").arg(QLatin1String(key)));
        // Reads the same language from a map that lies beside the main one. A missing map,
        // language or string gives "", as these texts are optional.
        const auto other = [&owner](const char *name, const std::string &code) {
            const auto map = owner.find(name);
            if (map == owner.end() || !map->is_object() || !map->contains(code) || !(*map)[code].is_string())
                return QString();
            return json::toQString((*map)[code].get_ref<const std::string &>());
        };
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            const QString code = QString::fromStdString(entry.key());
            // A mistyped language code stops the load here instead of leaving a text that no
            // language id leads to.
            if (!languageIds.contains(code) || !entry->is_string())
                fail(QStringLiteral("unknown language \"%1\"").arg(code));
            LocalizedText t;
            t.language = languageIds.value(code);
            t.text = json::toQString(entry->get_ref<const std::string &>());
            t.abbreviation = other("Abbreviation", entry.key());
            t.shortDescription = other("Description", entry.key());
            t.allergens = other("Allergens", entry.key());
            result.append(t);
        }
        return result;
    }

    // A branch-data entry in its wire form: the seed's keys, with "Text" as a language list.
    Json wireEntry(const Json &entry)
    {
        Json out = Json::object();
        // Only "Text" is converted; the other keys are copied as they stand.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            out[it.key()] = it.key() == "Text" ? texts_json::languageTexts(texts(entry)) : *it;
        return out;
    }

    Json wireList(const char *key)
    {
        Json out = Json::array();
        for (const auto &entry : list(seed, key))
            out.push_back(wireEntry(entry));
        return out;
    }

    // Reads the languages in two passes. The names of a language are themselves texts in several
    // languages, so all the codes must be known before the first name is read.
    void branch()
    {
        const Json &b = seed.at("Branch");
        r.branchName = text(b, "Name");
        r.version = text(b, "Version");
        for (const auto &l : list(seed, "Languages")) {
            Language language;
            language.code = text(l, "Key");
            language.id = integer(l, "Value", 0);
            languageIds.insert(language.code, language.id);
            r.languages.append(language);
        }
        // Index i fits both lists, because the loop above appended one language for each seed
        // entry.
        for (qsizetype i = 0; i < r.languages.size(); ++i)
            r.languages[i].names = texts(list(seed, "Languages")[size_t(i)]);
        r.defaultLanguage = integer(b, "DefaultLanguage", 2);
        // Catches a seed whose default, or the fallback of 2, is not the id of a listed language;
        // texts_json::pick is later given this id.
        if (!r.language(r.defaultLanguage))
            fail(QStringLiteral("the default language is not among the languages"));
    }

    // Reads the same seed lists twice: first into the typed lists that the domain code searches,
    // then into the JSON kept as initialData. A key that the typed structs do not hold still
    // reaches initialData.
    void branchData()
    {
        for (const auto &t : list(seed, "OrderTypes")) {
            OrderType type;
            type.id = text(t, "Id");
            type.value = integer(t, "Value", 0);
            type.defaultPaymentTypeId = optionalText(t, "DefaultPaymentTypeId");
            type.text = texts(t);
            r.orderTypes.append(type);
        }
        for (const auto &o : list(seed, "OrderOrigins")) {
            OrderOrigin origin;
            origin.key = text(o, "Key");
            origin.value = integer(o, "Value", 0);
            origin.isDefault = flag(o, "IsDefault");
            origin.defaultOrderTypeId = optionalText(o, "DefaultOrderTypeId");
            origin.text = texts(o);
            r.orderOrigins.append(origin);
        }
        for (const auto &p : list(seed, "PaymentTypes")) {
            PaymentType type;
            type.id = text(p, "Id");
            type.key = text(p, "Key");
            type.value = integer(p, "Value", 0);
            type.text = texts(p);
            type.isDefault = flag(p, "IsDefault");
            type.sortOrder = integer(p, "SortOrder", 0);
            type.defaultOrderTypeId = optionalText(p, "DefaultOrderTypeId");
            type.isCreditCard = flag(p, "IsCreditCard");
            type.allowChange = flag(p, "AllowChange");
            r.paymentTypes.append(type);
        }
        for (const auto &p : list(seed, "PlateOrders"))
            r.plateOrders.append(integer(p, "Value", 0));

        // Lists whose entries carry a "Text" map go through wireList; the settings lists are
        // passed on unchanged, or as empty arrays when absent.
        Json data = Json::object();
        data["BranchSettings"] = seed.value("BranchSettings", Json::array());
        data["Languages"] = wireList("Languages");
        data["TableStatus"] = wireList("TableStatus");
        data["Settings"] = seed.value("Settings", Json::array());
        data["SettingCategories"] = seed.value("SettingCategories", Json::array());
        data["SettingType"] = seed.value("SettingType", Json::array());
        data["PaymentType"] = wireList("PaymentTypes");
        data["Currency"] = wireList("Currency");
        data["PlateOrders"] = wireList("PlateOrders");
        data["OrderTypes"] = wireList("OrderTypes");
        data["OrderOrigins"] = wireList("OrderOrigins");
        r.initialData = std::move(data);
    }

    void users()
    {
        for (const auto &u : list(seed, "Users")) {
            User user;
            user.id = text(u, "Id");
            user.firstName = text(u, "FirstName");
            user.lastName = text(u, "LastName");
            user.pin = text(u, "Pin");
            // get throws a Json exception when an entry is not a string, and load turns that into
            // a SeedError.
            for (const auto &right : list(u, "Rights"))
                user.rights.append(json::toQString(right.get<std::string>()));
            user.endOfShift = flag(u, "EndOfShift");
            user.cashierDeposit = flag(u, "CashierDeposit");
            // A named copy, because list returns a reference into it that the loop below walks
            // through. A user without "Discounts" gets an empty object, so all the discount rights
            // read as false.
            const Json d = u.value("Discounts", Json::object());
            user.discounts.onTotalOrder = flag(d, "DiscountOnTotalOrder");
            user.discounts.onOrderProducts = flag(d, "DiscountOnOrderProducts");
            user.discounts.adHoc = flag(d, "AdHocDiscount");
            for (const auto &t : list(d, "DiscountTypes"))
                user.discounts.types.append(
                    DiscountType{text(t, "Id"), text(t, "Text"), t.value("Amount", 0.0), integer(t, "Type", 0)});
            user.userSettings = u.value("UserSettings", Json::array());
            r.users.insert(user.id, user);
        }
        for (const auto &t : list(seed, "Terminals")) {
            Terminal terminal;
            terminal.id = text(t, "Id");
            terminal.friendlyText = text(t, "FriendlyText");
            terminal.terminalId = text(t, "TerminalId");
            terminal.virtualTerminalId = optionalText(t, "VirtualTerminalId");
            terminal.machineId = optionalText(t, "MachineId");
            terminal.statusId = integer(t, "StatusId", 1);
            terminal.bankId = integer(t, "BankId", 0);
            // Terminals are available unless the seed says otherwise; the other flags of users and
            // terminals default to false.
            terminal.available = flag(t, "IsAvailable", true);
            terminal.softPos = flag(t, "IsSoftPos");
            for (const auto &status : list(t, "Script"))
                terminal.script.append(status.get<int>());
            r.terminals.append(terminal);
        }
    }

    // Runs after branchData, since a table without order types of its own takes the default one of
    // the dine-in origin.
    void tables()
    {
        for (const auto &c : list(seed, "TableCategories")) {
            TableCategory category;
            category.id = text(c, "Id");
            category.text = texts(c);
            category.color = text(c, "Color");
            category.sortOrder = integer(c, "SortOrder", 0);
            int sort = 0;
            for (const auto &t : list(c, "Tables")) {
                Table table;
                table.id = text(t, "Id");
                table.categoryId = category.id;
                table.text = texts(t);
                // A table without a colour of its own takes its category's.
                table.color = optionalText(t, "Color").isEmpty() ? category.color : text(t, "Color");
                // The argument is evaluated for each table, so the counter follows the position
                // even where SortOrder is given. If the second of three tables has SortOrder 10,
                // they get 1, 10 and 3.
                table.sortOrder = integer(t, "SortOrder", ++sort);
                for (const auto &tag : list(t, "TagTexts"))
                    table.tagTexts.append(json::toQString(tag.get<std::string>()));
                for (const auto &typeId : list(t, "OrderTypeIds"))
                    table.orderTypeIds.append(json::toQString(typeId.get<std::string>()));
                if (table.orderTypeIds.isEmpty())
                    table.orderTypeIds.append(r.defaultOrderType(origin::dineIn));
                category.tableIds.append(table.id);
                r.tables.insert(table.id, table);
            }
            r.tableCategories.append(category);
        }
    }

    // Reads the modifier and qualifier libraries first, then the categories with their products.
    // Products name library entries by id and get copies of them, so each product holds all that
    // is needed to price its lines.
    void catalogue()
    {
        QHash<QString, Modifier> modifiers;
        // Kept in a variable because value() returns a new object on each call; begin() and end()
        // must come from the same one.
        const Json modifierLibrary = seed.value("Modifiers", Json::object());
        for (auto it = modifierLibrary.begin(); it != modifierLibrary.end(); ++it) {
            Modifier m;
            m.id = QString::fromStdString(it.key());
            m.text = texts(*it);
            m.price = cents(*it, "Price");
            // The size before the insert plus one gives positions 1, 2, 3 in the library. A
            // product's copies keep these numbers, whatever order the product lists them in.
            m.sortOrder = int(modifiers.size()) + 1;
            modifiers.insert(m.id, m);
        }
        QHash<QString, Qualifier> qualifiers;
        const Json qualifierLibrary = seed.value("Qualifiers", Json::object());
        for (auto it = qualifierLibrary.begin(); it != qualifierLibrary.end(); ++it) {
            Qualifier q;
            q.id = QString::fromStdString(it.key());
            q.text = texts(*it);
            q.priceFactor = it->value("PriceFactor", 1.0);
            qualifiers.insert(q.id, q);
        }
        for (const auto &c : list(seed, "ProductCategories")) {
            ProductCategory category;
            category.id = text(c, "Id");
            category.text = texts(c);
            category.color = text(c, "Color");
            category.sortOrder = integer(c, "SortOrder", 0);
            // The category's rate applies to products that give none: with 24 on the category and
            // 13 on one product, that product gets 13 and the rest 24. With neither set, the rate
            // is 13.
            const int vat = integer(c, "VatPercent", 13);
            int sort = 0;
            for (const auto &p : list(c, "Products")) {
                Product product;
                product.id = text(p, "Id");
                product.categoryId = category.id;
                product.sortOrder = ++sort;
                product.text = texts(p);
                product.vatPercent = integer(p, "VatPercent", vat);
                product.color = optionalText(p, "Color");
                product.defaultPlateOrderId = optionalText(p, "DefaultPlateOrderId");
                for (const auto &s : list(p, "Sizes")) {
                    Size size;
                    size.id = text(s, "Id");
                    size.text = texts(s);
                    size.isWeight = flag(s, "IsWeight");
                    size.price = cents(s, "Price");
                    // Prices by order type id. An order type that is not listed here costs the
                    // plain price, through Size::priceFor.
                    const Json prices = s.value("Prices", Json::object());
                    for (auto it = prices.begin(); it != prices.end(); ++it)
                        size.priceByOrderType.insert(QString::fromStdString(it.key()), cents(prices, it.key().c_str()));
                    product.sizes.append(size);
                }
                // Pricing expects a line whose size exists, so a product without sizes could not
                // be ordered.
                if (product.sizes.isEmpty())
                    fail(QStringLiteral("product %1 has no size").arg(product.id));
                for (const auto &id : list(p, "Modifiers")) {
                    const QString modifierId = json::toQString(id.get<std::string>());
                    // Checked because value() on an unknown id would give an empty modifier at
                    // price 0 without any error.
                    if (!modifiers.contains(modifierId))
                        fail(QStringLiteral("unknown modifier %1").arg(modifierId));
                    product.modifiers.append(modifiers.value(modifierId));
                }
                for (const auto &id : list(p, "Qualifiers")) {
                    const QString qualifierId = json::toQString(id.get<std::string>());
                    if (!qualifiers.contains(qualifierId))
                        fail(QStringLiteral("unknown qualifier %1").arg(qualifierId));
                    product.qualifiers.append(qualifiers.value(qualifierId));
                }
                category.productIds.append(product.id);
                r.products.insert(product.id, product);
            }
            r.productCategories.append(category);
        }
    }

    // Stores each customer's JSON as it stands and moves the customer counter past the ids the
    // seed uses.
    void customers()
    {
        int highest = 0;
        for (const auto &c : list(seed, "Customers")) {
            const QString id = text(c, "Id");
            r.customers.insert(id, c);
            // Takes the number after the last dash, so "c-120" gives 120; a part that is not a
            // number gives 0 and has no effect.
            highest = std::max(highest, id.section(QLatin1Char('-'), -1).toInt());
        }
        // The counter never goes down: ids up to 40 leave it at its start of 100, an id ending in
        // 120 raises it to 120, and the next number drawn is then 121.
        r.counters.customer = std::max(r.counters.customer, highest);
        for (const auto &entry : list(seed, "TaxRegistry"))
            r.taxRegistry.append(entry);
    }

    // {"MinutesAgo": m} (kept within today), {"HoursAgo": h}, or {"DayOffset": d, "At": "HH:mm"}.
    QDateTime momentOf(const Json &when, int index)
    {
        const QDateTime startOfDay = now.date().startOfDay();
        if (when.contains("MinutesAgo")) {
            const QDateTime moment = now.addSecs(-60LL * integer(when, "MinutesAgo", 0));
            // A moment that would fall before today is moved to shortly after midnight, with index
            // seconds added so that entries keep their order. At 00:05:00, 30 minutes ago with
            // index 2 becomes 00:01:02. In the very first minute even that lies ahead of now, so
            // now is used.
            const QDateTime earliest = startOfDay.addSecs(60 + index);
            return moment < earliest ? std::min(earliest, now) : moment;
        }
        // Unlike MinutesAgo, this may reach back into an earlier day.
        if (when.contains("HoursAgo"))
            return now.addSecs(-3600LL * integer(when, "HoursAgo", 0));
        const QTime at = QTime::fromString(text(when, "At"), QStringLiteral("HH:mm"));
        if (!at.isValid())
            fail(QStringLiteral("not a time: %1").arg(text(when, "At")));
        // The offset counts days from today, so -1 with "20:30" is yesterday evening at half past
        // eight.
        return QDateTime(now.date().addDays(integer(when, "DayOffset", 0)), at);
    }

    // Rewrites the seed's order lines into the request JSON that order_lines::merge takes. Size,
    // weight, plate order and modifiers are left out when the seed has none, so merge sees them as
    // absent, not as empty values.
    Json lineRequests(const Json &order)
    {
        Json lines = Json::array();
        for (const auto &l : list(order, "Lines")) {
            Json line = Json::object();
            line["ProductId"] = text(l, "ProductId");
            if (l.contains("SizeId"))
                line["ProductSizeId"] = text(l, "SizeId");
            line["Quantity"] = integer(l, "Quantity", 1);
            if (l.contains("Weight"))
                line["Weight"] = l["Weight"];
            if (l.contains("PlateOrder"))
                line["DineInOrderProductData"] = Json{{"PlateOrder", integer(l, "PlateOrder", 0)}};
            line["TagText"] = optionalText(l, "TagText");
            line["Comments"] = optionalText(l, "Comments");
            if (l.contains("Modifiers"))
                line["OrderProductModifiers"] = l["Modifiers"];
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // Plays one order from opening to its last payment: open it, merge its lines, set customer,
    // comments and discount, then make the payments one by one. The discount has to be set before
    // the payments, because the remaining amount is computed from the order as it then stands.
    // index is the order's position in the seed, starting at 1, and spaces out moments near
    // midnight.
    void order(const Json &o, int index)
    {
        // Any other kind is treated as takeaway.
        const bool dineIn = text(o, "Kind") == QLatin1String("dineIn");
        const QDateTime opened = momentOf(o.at("Opened"), index);
        const QString userId = text(o, "UserId");
        if (!r.users.contains(userId))
            fail(QStringLiteral("unknown user %1").arg(userId));
        order_lifecycle::Opener opener{userId, QStringLiteral("cash-desk-1"), integer(o, "Language", 2)};
        QString orderId;
        if (dineIn) {
            const QString tableId = text(o, "TableId");
            // A table can hold one open order, so a second open order for the same table fails
            // here. A table is free for this check when its orderId is empty.
            auto table = r.tables.find(tableId);
            if (table == r.tables.end() || !table->orderId.isEmpty())
                fail(QStringLiteral("table %1 is unknown or taken").arg(tableId));
            table->persons = integer(o, "Persons", 0);
            table->tempText = optionalText(o, "TempText");
            orderId = order_lifecycle::openDineIn(r, tableId, opener, opened);
        } else {
            orderId = order_lifecycle::openTakeaway(r, opener, opened);
        }
        Order &order = r.orders[orderId];
        const Json lines = lineRequests(o);
        order_lines::merge(r, order, &lines, dineIn ? order_lines::Flow::dineIn : order_lines::Flow::takeaway, opened);
        // An order with a call name is on hold unless "OnHold" says false; without a call name
        // both flags keep their defaults.
        if (!dineIn && o.contains("CallName")) {
            order.hasTakeawayData = true;
            order.onHold = flag(o, "OnHold", true);
            order.callName = text(o, "CallName");
        }
        order.customerId = optionalText(o, "CustomerId");
        if (!order.customerId.isEmpty() && !r.customers.contains(order.customerId))
            fail(QStringLiteral("unknown customer %1").arg(order.customerId));
        order.comments = optionalText(o, "Comments");
        if (o.contains("Discount")) {
            const Json &d = o["Discount"];
            Discount discount;
            // The presence of "Percent" chooses the kind of discount; if the seed gives both keys,
            // isZero looks at the percentage alone.
            discount.percentage = d.contains("Percent");
            discount.percent = d.value("Percent", 0.0);
            discount.amount = cents(d, "Amount");
            order.discount = discount;
        }

        // The ids are copied before the first payment, because "Line" in the seed means a position
        // in the order as written, counted from 0, and paying by units may split lines.
        const QStringList lineIds = [&order] {
            QStringList ids;
            for (const auto &l : order.lines)
                ids.append(l.id);
            return ids;
        }();
        // Combined with the order's index it gives each payment its own second: the first payment
        // of order 2 has index 21. Squeezed after midnight, it falls at 00:01:21, later than the
        // opening at 00:01:02.
        int paymentIndex = 0;
        for (const auto &p : list(o, "Payments")) {
            // Nothing the seed holds happened later than now, even shortly after midnight when
            // "minutes ago" is squeezed into the few minutes today has had.
            const QDateTime paidAt = p.contains("MinutesAfterOpening")
                                       ? std::min(opened.addSecs(60LL * integer(p, "MinutesAfterOpening", 0)), now)
                                       : momentOf(p, index * 10 + ++paymentIndex);
            PaymentRequest request;
            request.paymentTypeId = text(p, "PaymentTypeId");
            request.terminalId = optionalText(p, "TerminalId");
            request.tip = cents(p, "Tip");
            // The user who opened the order takes the payment unless the entry names another.
            const QString payerId = optionalText(p, "UserId").isEmpty() ? userId : text(p, "UserId");
            PendingPayment pending;
            if (p.contains("Units")) {
                QList<PartialUnit> units;
                for (const auto &u : list(p, "Units"))
                    units.append(PartialUnit{lineIds.value(integer(u, "Line", 0)), integer(u, "Quantity", 1)});
                // The seed gives no amount for a payment by units, so request.amount is left unset
                // and this flag is raised instead.
                request.takeServerShare = true;
                pending = payments::byUnits(r, orderId, request, units, payerId);
            } else {
                // Without an "Amount" the payment covers what is still unpaid at this point. On an
                // order of 30.00, a first payment of 10.00 followed by one without an amount makes
                // the second 20.00.
                request.amount = cents(p, "Amount", pricing::order(r, r.orders.value(orderId)).remaining);
                pending = payments::byAmount(r, orderId, request,
                                             dineIn ? CardPaymentKind::dineIn : CardPaymentKind::takeaway, payerId);
            }
            // byUnits and byAmount only prepare the payment; record books it and gives the receipt
            // id that the next two steps work on.
            const QString receiptId = payments::record(r, pending, paidAt);
            // Comes before the cancellation, since a cancelled receipt cannot become an invoice.
            // An entry with both keys ends as an invoice with an invoice-cancelling document.
            if (p.contains("InvoiceCustomerId"))
                receipts::convertToInvoice(r, receiptId, text(p, "InvoiceCustomerId"));
            // The cancellation is stamped five minutes after the payment, but not later than now.
            // cancel refuses while the order is open, so the payment must have finished it.
            if (flag(p, "CancelReceipt"))
                receipts::cancel(r, receiptId, payerId, std::min(paidAt.addSecs(300), now));
        }
    }

    // Plays the orders in seed order, then numbers all their receipts again from 1 in each series.
    void orders()
    {
        int index = 0;
        for (const auto &o : list(seed, "Orders"))
            order(o, ++index);
        // The seed pays its orders in its own order; receipts are numbered by their time.
        QList<Receipt *> byTime;
        // The pointers lead into r.receipts, so nothing may be added to or removed from the map
        // until the numbering is done.
        for (auto &receipt : r.receipts)
            byTime.append(&receipt);
        // The stamps are compared as text, which gives the order in time because they begin with
        // the year. Receipts with equal stamps stay in the order of the map, which is by id.
        std::stable_sort(byTime.begin(), byTime.end(),
                         [](const Receipt *a, const Receipt *b) { return a->dtStamp < b->dtStamp; });
        // The numbers drawn while the orders were paid are dropped. Each series ends with its
        // counter at its last number, so the next receipt issued continues from there; this also
        // closes the gap that a retail receipt turned into an invoice left in its old series.
        r.counters.receiptNumbers.clear();
        for (Receipt *receipt : byTime)
            receipt->number = ++r.counters.receiptNumbers[receipt->series];
    }
};

} // namespace

// Runs the steps in the order in which they depend on each other. Errors from the domain functions
// and from the JSON library both come out as SeedError, so a caller has one type to handle; the
// state is returned only when all steps succeeded.
Restaurant load(const Json &seed, const QDateTime &now)
{
    if (!seed.is_object())
        throw SeedError("the seed is not a JSON object");
    Loader loader(seed, now);
    try {
        loader.branch();
        loader.branchData();
        loader.users();
        loader.tables();
        loader.catalogue();
        loader.customers();
        loader.orders();
        loader.r.recordedPayments.clear();  // the log lists what happened after the seed
    } catch (const ApiError &e) {
        // Keeps the code and field of the refusal, which tell what rule the seed's order broke.
        throw SeedError(QStringLiteral("the seed's orders are refused: %1 %2").arg(e.code, e.field).toStdString());
    } catch (const Json::exception &e) {
        // Reached through at() on a required key such as "Branch", or get() on a value of the
        // wrong type.
        throw SeedError(std::string("the seed does not read: ") + e.what());
    }
    return loader.r;
}

} // namespace seed_loader
