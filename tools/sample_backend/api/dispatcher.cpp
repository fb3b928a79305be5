/*
 * Turns one request into one reply. handle lets the test control answer, record or delay a
 * request, and dispatch takes the others through size, route, login, language and body checks
 * before the endpoint runs on the shared restaurant. An exception from the endpoint puts back a
 * copy taken just before it ran.
 */
#include "api/dispatcher.h"

#include "api/api_error.h"
#include "api/body_parser.h"
#include "api/json_writer.h"
#include "api/request_context.h"
#include "api/text_localization.h"
#include "endpoints/endpoints.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBackend, "pellory.sample_backend")

namespace dispatcher {

BackendReply errorReply(int status, const QString &code, const QString &field)
{
    Json body{{"ErrorCode", code}};
    if (!field.isEmpty())
        body["Field"] = field;
    return BackendReply{status, json_writer::write(body)};
}

} // namespace dispatcher

namespace {

QString bearerToken(const QByteArray &authorization)
{
    // The scheme is matched with its letter case and its space; for another scheme or an empty
    // header the result is empty, which dispatch treats as no login.
    static const QByteArray prefix = QByteArrayLiteral("Bearer ");
    if (!authorization.startsWith(prefix))
        return QString();
    return QString::fromUtf8(authorization.mid(prefix.size()).trimmed());
}

} // namespace

Dispatcher::Dispatcher(Json seed, std::function<Restaurant(const Json &, const QDateTime &)> reseed, bool testControl)
    : m_seed(std::move(seed)), m_reseed(std::move(reseed)), m_control(testControl)
{
    reset();
    endpoints::registerAll(m_router);
}

void Dispatcher::reset() { m_restaurant = m_reseed(m_seed, QDateTime::currentDateTime()); }

BackendReply Dispatcher::handle(const ApiRequest &request)
{
    // With the control switched off, such a path goes on to the router like any other; with it on,
    // the call is not recorded.
    if (TestControl::isControlPath(request) && m_control.enabled())
        return m_control.handle(request, m_restaurant, [this] { reset(); });
    // Recorded before the endpoint runs, so the control is handed the restaurant as it stood
    // before the call, even for requests refused later.
    m_control.record(request, m_restaurant);

    std::optional<TestControl::Forced> forced = m_control.takeForced(request);
    // A replacement stands in for the endpoint, which then does not run; a forced entry without
    // one lets it run and sets the delay.
    if (forced && forced->replacement)
        return *forced->replacement;

    BackendReply reply = dispatch(request);
    if (forced)
        reply.delayMs = forced->delayMs;
    return reply;
}

BackendReply Dispatcher::dispatch(const ApiRequest &request)
{
    if (request.body.size() > maxBodyBytes)
        return dispatcher::errorReply(400, QStringLiteral("RequestTooLarge"));

    const Router::Match match = m_router.match(request.method, request.segments);
    if (!match.route)
        return dispatcher::errorReply(match.status, match.errorCode);
    const Route &route = *match.route;

    RequestContext context{m_restaurant, request};
    context.catalogueAnswers = &m_catalogueAnswers;
    context.argument = match.argument;
    context.now = QDateTime::currentDateTime();
    context.language = m_restaurant.defaultLanguage;

    QString permissionToken;
    if (route.access != Access::open) {
        context.token = bearerToken(request.authorization);
        // An empty token is not looked up. Login sessions come first; a permission token is tried
        // on sessionOrPermission routes alone.
        const auto session = context.token.isEmpty() ? m_restaurant.sessions.cend()
                                                     : m_restaurant.sessions.constFind(context.token);
        if (session != m_restaurant.sessions.cend()) {
            context.session = *session;
        } else if (route.access == Access::sessionOrPermission && !context.token.isEmpty()
                   && m_restaurant.permissions.contains(context.token)) {
            const PermissionGrant grant = m_restaurant.permissions.value(context.token);
            context.session = Session{grant.userId, grant.deviceId, QString()};
            context.viaPermissionToken = true;
            // Just remembered here: the grant is removed after the copy below is taken, so a 400
            // for language or body leaves it unspent.
            permissionToken = context.token;
        } else {
            return dispatcher::errorReply(401, QStringLiteral("Unauthorized"));
        }
        const auto user = m_restaurant.users.constFind(context.session->userId);
        if (user == m_restaurant.users.cend())
            return dispatcher::errorReply(401, QStringLiteral("Unauthorized"));
        context.user = *user;
    }

    const QString lng = request.queryValue(QStringLiteral("lng"));
    // An empty but non-null text counts as given, fails toInt and is answered 400.
    const bool languageGiven = !lng.isNull();
    if (languageGiven) {
        bool isNumber = false;
        const int languageId = lng.toInt(&isNumber);
        if (!isNumber || !m_restaurant.language(languageId))
            return dispatcher::errorReply(400, QStringLiteral("UnknownLanguage"), QStringLiteral("lng"));
        context.language = languageId;
        context.languageAsked = true;
    }

    if (!request.body.trimmed().isEmpty()) {
        auto body = body_parser::parse(request.body);
        if (!body)
            return dispatcher::errorReply(400, QStringLiteral("MalformedJson"));
        context.body = std::move(*body);
    }

    // Taken before the permission token is removed, so putting it back restores the token too.
    // context refers to m_restaurant itself, so the endpoint's changes land there and the rollback
    // assigns over them.
    const Restaurant before = m_restaurant;
    try {
        if (!permissionToken.isEmpty())
            m_restaurant.permissions.remove(permissionToken);  // single use; restored when the call fails
        // addWritten leaves the handler empty, so written must be tried first; its text skips the
        // reordering by language below.
        if (route.written)
            return BackendReply{200, route.written(context)};
        std::optional<Json> answer = route.handler(context);
        if (!answer)
            return BackendReply{200, std::nullopt};
        if (languageGiven)
            text_localization::preferLanguage(*answer, context.language, text_localization::fallbackLanguage);
        return BackendReply{200, json_writer::write(*answer)};
    } catch (const ApiError &e) {
        m_restaurant = before;
        return dispatcher::errorReply(e.status, e.code, e.field);
    } catch (const Json::exception &) {
        // A value of an unexpected type that no reader caught: still the request's fault.
        m_restaurant = before;
        return dispatcher::errorReply(400, QStringLiteral("InvalidField"));
    } catch (const std::exception &e) {
        // Json::exception derives from std::exception, so its handler has to stand above this one,
        // or wrongly typed values would be answered 500. The exception's text goes to the log, not
        // to the client.
        m_restaurant = before;
        qCWarning(lcBackend) << "internal error on" << route.path << e.what();
        return dispatcher::errorReply(500, QStringLiteral("InternalError"));
    }
}
