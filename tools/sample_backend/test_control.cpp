/*
 * Lets a test steer and observe the backend through HTTP requests of its own. The handler changes
 * the restaurant or the two lists kept here, recorded requests and forcing rules. Ordinary
 * requests meet those lists through two other calls: one appends a masked copy of the request, the
 * other looks for a rule that replaces or delays the answer. Rules are used in the order they were
 * added and expire after a set number of matches. Errors thrown while a control request is read
 * become JSON replies in the handler.
 */
#include "test_control.h"

#include "api/api_error.h"
#include "api/body_parser.h"
#include "api/json_writer.h"
#include "api/request_fields.h"
#include "domain/restaurant_state.h"
#include "records/order_json.h"
#include "records/receipt_json.h"

namespace {

// Compared with the first path segment, so it has no slashes.
const QString controlRoot = QStringLiteral("test-control");

BackendReply answer(int status, const Json &body) { return BackendReply{status, json_writer::write(body)}; }

BackendReply error(int status, const QString &code) { return answer(status, Json{{"ErrorCode", code}}); }

QString joined(const QStringList &segments) { return segments.join(QLatin1Char('/')); }

// The rule path is a prefix, compared by whole segments without regard to case: "orders/list"
// matches "Orders/List/7" but not "orders/listing". A rule path without segments would match every
// request.
bool pathMatches(const QString &rulePath, const QStringList &segments)
{
    const QStringList wanted = rulePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (wanted.size() > segments.size())
        return false;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (wanted[i].compare(segments[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

QString kindName(CardPaymentKind kind)
{
    switch (kind) {
    case CardPaymentKind::dineIn: return QStringLiteral("dineIn");
    case CardPaymentKind::takeaway: return QStringLiteral("takeaway");
    case CardPaymentKind::partial: return QStringLiteral("partial");
    }
    // Reached only by a value outside the three kinds; it gives an empty name.
    return QString();
}

Json textOrNull(const QString &text) { return text.isEmpty() ? Json(nullptr) : Json(text); }

// Lists the payments in their stored order. It serves both the payments action and the state
// answer, so a key changed here changes in both.
Json recordedPayments(const Restaurant &r)
{
    Json list = Json::array();
    for (const RecordedPayment &p : r.recordedPayments) {
        Json units = Json::array();
        for (const PartialUnit &unit : p.units)
            units.push_back(Json{{"OrderProductId", unit.lineId}, {"Quantity", unit.quantity}});
        // A payment holds no table, so the table is found through its order. It is null when the
        // order is no longer there or has no table.
        const auto order = r.orders.constFind(p.orderId);
        Json entry = Json::object();
        entry["PaymentId"] = p.paymentId;
        entry["OrderId"] = p.orderId;
        entry["TableId"] = order == r.orders.cend() ? Json(nullptr) : textOrNull(order->tableId);
        entry["ReceiptId"] = p.receiptId;
        entry["Kind"] = kindName(p.kind);
        entry["PaymentTypeId"] = p.paymentTypeId;
        entry["Amount"] = money::toJson(p.amount);
        entry["TipAmount"] = money::toJson(p.tip);
        entry["Tendered"] = money::toJson(p.tendered);
        entry["Units"] = std::move(units);
        entry["UserId"] = p.userId;
        entry["TransactionId"] = textOrNull(p.transactionId);
        entry["AcceptedBy"] = p.acceptedBy;
        entry["DTStamp"] = p.dtStamp;
        list.push_back(std::move(entry));
    }
    return list;
}

// What the screens should show, from the server's side: the tables, the orders with their lines
// and prices as the client reads them, the receipts and the payments accepted since the seed.
// "?tableId=" keeps the orders that table holds or held, and their receipts.
Json stateOf(const Restaurant &r, const QString &tableId)
{
    // The context's language is the restaurant's default, as a control request names no language.
    const RecordContext records{r, r.defaultLanguage};
    Json tables = Json::array();
    for (const Table &t : r.tables) {
        // An empty id means no filter. An id that no table or order carries gives four empty
        // lists, not an error.
        if (!tableId.isEmpty() && t.id != tableId)
            continue;
        tables.push_back(Json{{"Id", t.id}, {"Status", t.status}, {"OrderId", textOrNull(t.orderId)},
                              {"Persons", t.persons}, {"TempText", t.tempText}});
    }
    Json orders = Json::array();
    // Filled while the orders are written and then used to filter receipts and payments, so the
    // order loop has to come first.
    QStringList orderIds;
    for (const Order &o : r.orders) {
        if (!tableId.isEmpty() && o.tableId != tableId)
            continue;
        orderIds.append(o.id);
        orders.push_back(order_json::order(records, o));
    }
    Json receipts = Json::array();
    // Without a filter the order ids are not consulted, so a receipt whose order is gone is still
    // listed.
    for (const Receipt &receipt : r.receipts)
        if (tableId.isEmpty() || orderIds.contains(receipt.orderId))
            receipts.push_back(receipt_json::details(records, receipt));
    Json payments = recordedPayments(r);
    if (!tableId.isEmpty()) {
        // Payments are filtered after they are written, by the "OrderId" of each entry; one
        // without that text counts as having an empty id.
        Json mine = Json::array();
        for (const auto &p : payments)
            if (orderIds.contains(json::textAt(p, "OrderId").value_or(QString())))
                mine.push_back(p);
        payments = std::move(mine);
    }
    return Json{{"Tables", std::move(tables)}, {"Orders", std::move(orders)}, {"Receipts", std::move(receipts)},
                {"Payments", std::move(payments)}};
}

} // namespace

// Looks at the first segment only, so an unknown action under the root still counts as a control
// path and gets its 404 from handle().
bool TestControl::isControlPath(const ApiRequest &request)
{
    return !request.segments.isEmpty() && request.segments.first().compare(controlRoot, Qt::CaseInsensitive) == 0;
}

namespace {

// The user a token belongs to (a login or a one-call permission), so that tests can tell who sent
// a request without the log holding the token itself.
Json userOfToken(const QByteArray &authorization, const Restaurant &r)
{
    // The scheme is matched exactly, case and space included; any other header gives a null user.
    static const QByteArray prefix = QByteArrayLiteral("Bearer ");
    if (!authorization.startsWith(prefix))
        return nullptr;
    const QString token = QString::fromUtf8(authorization.mid(prefix.size()).trimmed());
    // Logins are tried before one-call permissions, and a token found in neither gives null.
    if (const auto session = r.sessions.constFind(token); session != r.sessions.cend())
        return session->userId;
    if (const auto grant = r.permissions.constFind(token); grant != r.permissions.cend())
        return grant->userId;
    return nullptr;
}

// Keeps the scheme so that a test can see what kind of header was sent: "Bearer abc" becomes
// "Bearer ***", and a value without a space becomes "***" alone. A null value stays null, which
// tells a missing header from an empty one.
Json maskedAuthorization(const QByteArray &authorization)
{
    if (authorization.isNull())
        return nullptr;
    const qsizetype space = authorization.indexOf(' ');
    return QString::fromLatin1(space < 0 ? QByteArray() : authorization.left(space + 1)) + QStringLiteral("***");
}

} // namespace

// Does nothing when control is off, so the list stays empty. The user is looked up at once, as the
// token may be forgotten by the time a test reads the entry.
void TestControl::record(const ApiRequest &request, const Restaurant &restaurant)
{
    if (!m_enabled)
        return;
    Json entry = Json::object();
    entry["Method"] = QString::fromLatin1(request.method);
    entry["Path"] = request.path;
    entry["Query"] = request.query;
    entry["Authorization"] = maskedAuthorization(request.authorization);
    entry["UserId"] = userOfToken(request.authorization, restaurant);
    // A body is kept as JSON only when it reads as the endpoints read it (bounded in depth);
    // anything else is kept as a bounded excerpt of its text. Secrets are masked either way.
    if (request.body.isEmpty()) {
        entry["Body"] = nullptr;
    } else if (auto parsed = body_parser::parse(request.body)) {
        entry["Body"] = body_parser::masked(std::move(*parsed));
    } else {
        // The text is cut by bytes before it is decoded, so the last character may be incomplete.
        // "BodyBytes" gives the full size and shows whether something was cut.
        entry["Body"] = body_parser::maskedText(QString::fromUtf8(request.body.left(maxRecordedExcerpt)));
        entry["BodyBytes"] = request.body.size();
    }
    // The oldest entry goes before the new one is added, so the list never exceeds the maximum.
    if (m_recorded.size() >= maxRecordedRequests)
        m_recorded.removeFirst();
    m_recorded.append(std::move(entry));
}

// The first matching rule wins, and each match uses up one of its times. Calling this therefore
// changes state: call it once per request. Rules can only be added through handle(), so with
// control off there are none to find.
std::optional<TestControl::Forced> TestControl::takeForced(const ApiRequest &request)
{
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        Rule &rule = m_rules[i];
        if (!rule.method.isEmpty() && rule.method != request.method)
            continue;
        if (!pathMatches(rule.path, request.segments))
            continue;
        // A rule with only a delay leaves `replacement` empty, which lets the endpoint answer, but
        // late.
        Forced forced;
        forced.delayMs = rule.delayMs;
        // Drop goes before silence, and silence before a written reply, when a rule asks for
        // several.
        if (rule.drop) {
            BackendReply reply;
            reply.drop = true;
            forced.replacement = reply;
        } else if (rule.silence) {
            BackendReply reply;
            reply.silence = true;
            forced.replacement = reply;
        } else if (rule.status || rule.body || rule.emptyBody || rule.rawBody) {
            BackendReply reply;
            // A body without a status is sent as 200. The raw body is preferred, then the empty
            // one, then the JSON body; a rule with just status 503 sends 503 with an empty object.
            reply.status = rule.status.value_or(200);
            if (rule.rawBody)
                reply.body = rule.rawBody;
            else if (!rule.emptyBody)
                reply.body = json_writer::write(rule.body.value_or(Json::object()));
            reply.delayMs = rule.delayMs;
            forced.replacement = reply;
        }
        // With two times the first match leaves 1 and the second removes the rule. `rule` refers
        // into the list, so all that is needed from it must be copied before the removal.
        if (--rule.times <= 0)
            m_rules.removeAt(i);
        return forced;
    }
    return std::nullopt;
}

// Expects a JSON object, which handle() checks first. The new rule goes last, behind older rules
// for the same path.
BackendReply TestControl::addRule(const Json &body)
{
    Rule rule;
    rule.path = fields::text(body, "Path");
    // Upper case because takeForced() compares methods exactly: "post" would not match "POST".
    // Left out, it stays empty and fits any method.
    rule.method = fields::textOrEmpty(body, "Method", 10).toUpper().toLatin1();
    rule.times = int(fields::optInteger(body, "Times", 1, 1000).value_or(1));
    if (auto status = fields::optInteger(body, "Status", 100, 599))
        rule.status = int(*status);
    // A null "Body" counts as none given; to send a bare null, use "RawBody" with that text.
    if (body.contains("Body") && !body["Body"].is_null())
        rule.body = body["Body"];
    rule.emptyBody = fields::flagOr(body, "EmptyBody", false);
    rule.silence = fields::flagOr(body, "Silence", false);
    rule.drop = fields::flagOr(body, "Drop", false);
    if (auto raw = fields::optText(body, "RawBody", 4096))
        rule.rawBody = raw->toUtf8();
    rule.delayMs = int(fields::optInteger(body, "DelayMs", 0, 120'000).value_or(0));
    m_rules.append(rule);
    // The answer tells how many rules are now waiting, this one included.
    return answer(200, Json{{"Rules", m_rules.size()}});
}

// Statuses and availability are independent, and a key left out keeps the terminal's present
// setting.
BackendReply TestControl::scriptTerminal(const Json &body, Restaurant &restaurant)
{
    Terminal *terminal = restaurant.terminal(fields::text(body, "TerminalId"));
    if (!terminal)
        throw api_error::unknown(QStringLiteral("Terminal"), QStringLiteral("TerminalId"));
    if (fields::optArray(body, "Statuses")) {
        // Collected aside first, so that a list refused here leaves the old script in place.
        QList<int> script;
        for (qint64 status : fields::integerList(body, "Statuses", 1, 9))
            script.append(int(status));
        if (script.isEmpty())
            throw api_error::invalidField(QStringLiteral("Statuses"));
        terminal->script = script;
    }
    if (auto available = fields::optFlag(body, "Available"))
        terminal->available = *available;
    return answer(200, Json{{"TerminalId", terminal->terminalId}});
}

BackendReply TestControl::handle(const ApiRequest &request, Restaurant &restaurant, const std::function<void()> &reset)
{
    // With control off, the reply is the same as for an unknown action.
    if (!m_enabled)
        return error(404, QStringLiteral("NotFound"));
    // The root segment is cut off and the rest lowered, so "/test-control/Drop-Sessions" gives
    // "drop-sessions". Bare "/test-control" gives an empty action and ends in the 404 below.
    const QString action = joined(request.segments.mid(1)).toLower();
    try {
        if (action == QLatin1String("reset") && request.method == "POST") {
            // Recorded requests and rules live here and not in the restaurant, so they are cleared
            // separately.
            reset();
            m_recorded.clear();
            m_rules.clear();
            return answer(200, Json{{"Reset", true}});
        }
        if (action == QLatin1String("drop-sessions") && request.method == "POST") {
            // What a restart of a back end that keeps its data elsewhere does: every login and
            // every one-call permission is forgotten, the restaurant stays as it is.
            const qsizetype dropped = restaurant.sessions.size() + restaurant.permissions.size();
            // The count above has to be taken before these two calls, or it would be 0.
            restaurant.sessions.clear();
            restaurant.permissions.clear();
            return answer(200, Json{{"Dropped", dropped}});
        }
        if (action == QLatin1String("requests") && request.method == "GET") {
            Json list = Json::array();
            for (const auto &entry : m_recorded)
                list.push_back(entry);
            return answer(200, list);
        }
        if (action == QLatin1String("payments") && request.method == "GET")
            return answer(200, recordedPayments(restaurant));
        if (action == QLatin1String("state") && request.method == "GET")
            return answer(200, stateOf(restaurant, request.queryValue(QStringLiteral("tableId"))));
        if (action == QLatin1String("requests") && request.method == "DELETE") {
            m_recorded.clear();
            return answer(200, Json{{"Cleared", true}});
        }
        if (action == QLatin1String("force") && request.method == "DELETE") {
            m_rules.clear();
            return answer(200, Json{{"Cleared", true}});
        }
        // DELETE on "force" has been answered above, so here only POST is left to accept. Other
        // actions called with a wrong method get 404, not 405.
        if (action == QLatin1String("force") || action == QLatin1String("terminal")) {
            if (request.method != "POST")
                return error(405, QStringLiteral("MethodNotAllowed"));
            const auto body = body_parser::parse(request.body);
            // Both callees look fields up by key, so an array or a bare value is refused along
            // with text that does not parse.
            if (!body || !body->is_object())
                return error(400, QStringLiteral("MalformedJson"));
            return action == QLatin1String("force") ? addRule(*body) : scriptTerminal(*body, restaurant);
        }
    } catch (const ApiError &e) {
        // An ApiError thrown while fields are read or the terminal is looked up ends here, with
        // its own status and code; "Field" is added only when the error names one.
        Json body{{"ErrorCode", e.code}};
        if (!e.field.isEmpty())
            body["Field"] = e.field;
        return answer(e.status, body);
    }
    return error(404, QStringLiteral("NotFound"));
}
