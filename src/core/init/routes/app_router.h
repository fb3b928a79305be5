#pragma once
// The route table and the route stack. Stores ask the router to navigate; the root QML StackView
// mirrors the stack through the pushed/popped signals, so no store holds a screen.
#include "core/init/routes/route_args.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

struct RouteEntry {
    QString path;    // children of "/app" are written in full: "/app/order"
    QString name;    // route name, also the screen's QML type
    bool guarded = false;
};

struct OpenRoute {
    QString path;
    QString screen;
    QVariantMap arguments;
};

class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList stackPaths READ stackPaths NOTIFY stackChanged)

public:
    static AppRouter &instance();
    static AppRouter *create(QQmlEngine *, QJSEngine *);
    // Tests only: a router holding just the initial route.
    static void resetForTesting();

    // In table order; when two entries share a name, the later one answers to it.
    static const QList<RouteEntry> &routes();

    const QList<OpenRoute> &stack() const { return m_stack; }
    QStringList stackPaths() const;

    // Pushes the route named `routeName`; false when no route has that name.
    Q_INVOKABLE bool push(const QString &routeName, const QVariantMap &arguments = {});
    bool push(const AuthViewArgs &args) { return push(QString::fromLatin1(AuthViewArgs::routeName), args.toArguments()); }
    bool push(const ProductViewArgs &args)
    {
        return push(QString::fromLatin1(ProductViewArgs::routeName), args.toArguments());
    }
    // Pushes the route at `path`; false when no route has that path.
    Q_INVOKABLE bool pushPath(const QString &path);
    Q_INVOKABLE void pop();

    // The screen of the initial route, which the root shows first.
    Q_INVOKABLE QString initialScreen() const { return m_stack.first().screen; }
    // The address of a screen's QML file by its name ("InitView").
    Q_INVOKABLE QString screenUrl(const QString &screen) const;

Q_SIGNALS:
    void pushed(const QString &path, const QString &screen, const QVariantMap &arguments);
    void popped();
    void stackChanged();

private:
    explicit AppRouter(QObject *parent);
    bool enter(const RouteEntry &route, const QVariantMap &arguments);

    QList<OpenRoute> m_stack;
};
