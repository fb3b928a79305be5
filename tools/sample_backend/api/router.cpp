/*
 * Keeps routes in the order they were added and searches them from the front, returning the first
 * that fits path, verb and argument, or else the error that came closest.
 */
#include "api/router.h"

void Router::add(const char *method, const QString &path, Access access,
                 std::function<std::optional<Json>(RequestContext &)> handler)
{
    Route route;
    route.method = QByteArray(method);
    route.path = path;
    route.literal = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "Table/GetById/{}" becomes the literal parts Table and GetById plus takesArgument.
    if (!route.literal.isEmpty() && route.literal.last() == QLatin1String("{}")) {
        route.literal.removeLast();
        route.takesArgument = true;
    }
    route.access = access;
    route.handler = std::move(handler);
    m_routes.append(std::move(route));
}

void Router::addWritten(const char *method, const QString &path, Access access, std::function<QByteArray(RequestContext &)> writer)
{
    add(method, path, access, nullptr);
    // add has just appended the route, so last() is the one to complete.
    m_routes.last().written = std::move(writer);
}

Router::Match Router::match(const QByteArray &method, const QStringList &segments) const
{
    Match result;
    result.status = 404;
    result.errorCode = QStringLiteral("NotFound");
    for (const Route &route : m_routes) {
        if (segments.size() < route.literal.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; i < route.literal.size() && same; ++i)
            same = segments[i].compare(route.literal[i], Qt::CaseInsensitive) == 0;
        if (!same)
            continue;
        const qsizetype extra = segments.size() - route.literal.size();
        if (extra > (route.takesArgument ? 1 : 0))
            continue;
        // Remembered rather than returned, since a later route may have the same path with the
        // right verb.
        if (route.method != method) {
            result.status = 405;
            result.errorCode = QStringLiteral("MethodNotAllowed");
            continue;
        }
        // Ends the search, so a route for the same path and verb without an argument is reached
        // only if added earlier.
        if (route.takesArgument && extra == 0) {
            result.status = 400;
            result.errorCode = QStringLiteral("MissingArgument");
            return result;
        }
        // Points into m_routes; adding a route later may move the list and leave it dangling.
        result.route = &route;
        result.status = 200;
        result.errorCode.clear();
        if (route.takesArgument)
            result.argument = segments.last();
        return result;
    }
    return result;
}
