/*
 * Looks routes up in a fixed table and keeps the stack of open ones. push finds a route by name
 * and pushPath by path; both hand it to enter, which asks the guard, appends to the stack and
 * signals the change. The constructor puts in the table's first route and pop never removes it, so
 * the stack is never empty, which initialScreen relies on.
 */
#include "core/init/routes/app_router.h"

#include "core/init/routes/auth_guard.h"
#include "core/init/routes/screen_names.h"

#include <QJSEngine>

namespace {
std::unique_ptr<AppRouter> &slot()
{
    static std::unique_ptr<AppRouter> router;
    return router;
}
} // namespace

const QList<RouteEntry> &AppRouter::routes()
{
    static const QList<RouteEntry> table = {
        {QStringLiteral("/"), QStringLiteral("InitView")},
        {QStringLiteral("/app"), QStringLiteral("AppView")},
        {QStringLiteral("/app/productcategories"), QStringLiteral("ProductCategoriesView"), true},
        {QStringLiteral("/app/tablecategories"), QStringLiteral("TableCategoriesView"), true},
        {QStringLiteral("/app/order"), QStringLiteral("OrderView"), true},
        {QStringLiteral("/app/ordersettings"), QStringLiteral("OrderSettingsView"), true},
        {QStringLiteral("/app/ordersettings/move"), QStringLiteral("OrderSettingsView"), true},
        {QStringLiteral("/app/ordersettings/split"), QStringLiteral("OrderSettingsView"), true},
        {QStringLiteral("/app/ordersettings/partialpayment"), QStringLiteral("OrderSettingsView"), true},
        {QStringLiteral("/auth"), QStringLiteral("AuthView")},
        {QStringLiteral("/apiurl"), QStringLiteral("ApiUrlView")},
        {QStringLiteral("/product"), QStringLiteral("ProductView")},
        {QStringLiteral("/payment"), QStringLiteral("PaymentView")},
        {QStringLiteral("/login"), QStringLiteral("AuthView")},
    };
    return table;
}

QString AppRouter::screenUrl(const QString &screen) const
{
    return QStringLiteral("qrc:/Pellory/%1.qml").arg(screen);
}

AppRouter::AppRouter(QObject *parent) : QObject(parent)
{
    // The table's first row is the start screen, so the order of rows matters here. No signal is
    // sent; QML asks for initialScreen instead.
    m_stack.append({routes().first().path, routes().first().name, {}});
}

AppRouter &AppRouter::instance()
{
    auto &router = slot();
    if (!router)
        router.reset(new AppRouter(nullptr));
    return *router;
}

AppRouter *AppRouter::create(QQmlEngine *, QJSEngine *)
{
    AppRouter *router = &instance();
    // The static unique_ptr owns the router; without this the QML engine could take ownership and
    // delete it too.
    QJSEngine::setObjectOwnership(router, QJSEngine::CppOwnership);
    return router;
}

void AppRouter::resetForTesting() { slot().reset(); }

QStringList AppRouter::stackPaths() const
{
    QStringList paths;
    for (const auto &route : m_stack)
        paths.append(route.path);
    return paths;
}

bool AppRouter::push(const QString &routeName, const QVariantMap &arguments)
{
    const auto &table = routes();
    // Searched from the end, so "OrderSettingsView" opens "/app/ordersettings/partialpayment" and
    // "AuthView" opens "/login". The earlier paths of these screens are reached through pushPath.
    for (auto it = table.crbegin(); it != table.crend(); ++it) {
        if (it->name == routeName)
            return enter(*it, arguments);
    }
    qCCritical(lcScreens, "no route named \"%s\"", qPrintable(routeName));
    return false;
}

bool AppRouter::pushPath(const QString &path)
{
    for (const auto &route : routes()) {
        if (route.path == path)
            return enter(route, {});
    }
    qCCritical(lcScreens, "no route at \"%s\"", qPrintable(path));
    return false;
}

bool AppRouter::enter(const RouteEntry &route, const QVariantMap &arguments)
{
    // When the guard refuses, the login route is pushed instead and its result returned: true then
    // means that a route was entered, not that it was the requested one.
    if (route.guarded && !AuthGuard::allows())
        return push(AuthViewArgs{std::nullopt, QStringLiteral("login")});
    m_stack.append({route.path, route.name, arguments});
    Q_EMIT pushed(route.path, route.name, arguments);
    Q_EMIT stackChanged();
    return true;
}

void AppRouter::pop()
{
    // The initial route stays: the start screen cannot be left backwards.
    if (m_stack.size() <= 1)
        return;
    // The stack changes before the signals go out, so a slot reading stackPaths already sees the
    // new state.
    m_stack.removeLast();
    Q_EMIT popped();
    Q_EMIT stackChanged();
}
