/*
 * Logs users in by PIN, tells what they may do and hands out permission tokens. A login checks the
 * PIN's form, finds its user and stores a session under a new random token, which the client gets
 * back as AccessToken. Health and login are open, as they come before a session exists; the other
 * routes need one. Permission tokens are made the same way but kept apart from the sessions.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace endpoints {

namespace {

// An unguessable token: 32 random bytes from the system's generator, as hex.
QString newToken()
{
    // Eight words of 4 bytes each make the 32 bytes, and so a text of 64 hex digits.
    std::array<quint32, 8> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words).toHex());
}

// Compares with '0' to '9' directly because QChar::isDigit would also accept the digits of other
// scripts.
bool isPin(const QString &pin)
{
    return pin.size() == 4 && std::all_of(pin.begin(), pin.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<Json> login(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString pin = fields::text(body, "pin", 20);
    Session session;
    session.deviceName = fields::textOrEmpty(body, "deviceName", 100);
    session.deviceId = fields::textOrEmpty(body, "deviceId", 100);
    // The field may be up to 20 characters long, so a PIN such as 12345 is read and then refused
    // here as malformed, before users are searched.
    if (!isPin(pin))
        throw api_error::badRequest(QStringLiteral("InvalidPin"), QStringLiteral("pin"));
    // Takes the first user with this PIN, so PINs have to be unique among users for a login to
    // reach the right one.
    const auto user = std::find_if(c.state.users.cbegin(), c.state.users.cend(),
                                   [&pin](const User &u) { return u.pin == pin; });
    if (user == c.state.users.cend())
        throw ApiError(404, QStringLiteral("WrongPin"));
    // The session is stored only once a user is found; a failed login leaves no session behind.
    session.userId = user->id;
    const QString token = newToken();
    c.state.sessions.insert(token, session);

    Json j = Json::object();
    j["AccessToken"] = token;
    j["FullName"] = user->fullName();
    j["BranchName"] = c.state.branchName;
    j["UserRights"] = json::fromTextList(user->rights);
    j["UserSettings"] = user->userSettings;
    return j;
}

std::optional<Json> capabilities(RequestContext &c)
{
    const User &user = c.actingUser();
    return Json{{"EndOfShift", user.endOfShift}, {"CashierDeposit", user.cashierDeposit}};
}

std::optional<Json> requestPermission(RequestContext &c)
{
    // "1" is the only permission known here, and it is tied to the right to delete sent lines.
    if (c.argument != QLatin1String("1"))
        throw api_error::unknown(QStringLiteral("Permission"));
    const User &user = c.actingUser();
    // Lacking the right is a normal answer without a token, not an error.
    if (!user.has(rights::deleteSentLines))
        return Json{{"HasRight", false}};
    const QString token = newToken();
    // The grant remembers the user and the machine it was given to, with the token as its key.
    c.state.permissions.insert(token, PermissionGrant{user.id, c.machineId()});
    return Json{{"HasRight", true}, {"Token", token}};
}

} // namespace

void registerSession(Router &router)
{
    router.add("GET", QStringLiteral("health"), Access::open, [](RequestContext &c) -> std::optional<Json> {
        return Json{{"Pellory_V3_Version", c.state.version}, {"Branch", c.state.branchName}};
    });
    router.add("POST", QStringLiteral("User/loginWithPin"), Access::open, login);
    router.add("GET", QStringLiteral("User/GetUserCapabilities"), Access::session, capabilities);
    router.add("GET", QStringLiteral("User/RequestPermission/{}"), Access::session, requestPermission);
    router.add("GET", QStringLiteral("Initialize"), Access::session,
               [](RequestContext &c) -> std::optional<Json> { return c.state.initialData; });
}

} // namespace endpoints
