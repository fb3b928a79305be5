#pragma once
// The table of endpoints. Paths match without regard to letter case and with empty segments
// dropped, as the back end routes them ("customer/GetCustomerInfo" and "Customer/...", and
// "Table/GetById//7" and "Table/GetById/7", reach the same endpoint).
#include "core/helpers/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct RequestContext;

enum class Access {
    open,                 // no login: the health check and the PIN login
    session,              // "Authorization: Bearer" and a login token
    sessionOrPermission,  // a login token, or a one-call permission token
};

struct Route {
    QByteArray method;
    QString path;  // as registered, for the list of endpoints
    QStringList literal;
    bool takesArgument = false;
    Access access = Access::session;
    // The answer body; nullopt answers 200 with an empty body.
    std::function<std::optional<Json>(RequestContext &)> handler;
    // For a route that writes its own answer text (in the asked language): that text, answered
    // with 200 in place of the handler's.
    std::function<QByteArray(RequestContext &)> written;
};

class Router {
public:
    // `path` ends in "/{}" when the route takes one argument: "Table/GetById/{}".
    void add(const char *method, const QString &path, Access access,
             std::function<std::optional<Json>(RequestContext &)> handler);
    // A route whose handler writes the answer's JSON text itself.
    void addWritten(const char *method, const QString &path, Access access, std::function<QByteArray(RequestContext &)> writer);

    struct Match {
        const Route *route = nullptr;
        QString argument;
        int status = 200;  // 404 no such path, 405 other verb, 400 argument missing
        QString errorCode;
    };
    Match match(const QByteArray &method, const QStringList &segments) const;

    const QList<Route> &routes() const { return m_routes; }

private:
    QList<Route> m_routes;
};
