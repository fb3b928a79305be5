/*
 * Pushes routes by name, by path and by typed arguments on the one router instance, then reads
 * back its stack and its pushed signal. The stores and the router outlive a case, so both are
 * reset before each one, and a case can count on a stack that holds just "/". Refused routes have
 * to leave that stack as it was, and guarded ones have to lead to the login screen.
 */
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/routes/screen_names.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

class TestAppRouter : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    void init()
    {
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
    }

    void everyRouteOpensANamedScreen()
    {
        for (const RouteEntry &route : AppRouter::routes())
            QVERIFY2(screen_names::isKnown(route.name), qPrintable(route.name));
    }

    void anUnknownRouteIsRefusedWithAnError()
    {
        auto &router = AppRouter::instance();
        QSignalSpy pushed(&router, &AppRouter::pushed);
        // An expected message has to be announced before the call that logs it. Qt Test fails the
        // case if the exact text, quotes included, does not arrive.
        QTest::ignoreMessage(QtCriticalMsg, "no route named \"PageStandIn\"");
        QVERIFY(!router.push(QStringLiteral("PageStandIn")));
        QTest::ignoreMessage(QtCriticalMsg, "no route at \"/app/nowhere\"");
        QVERIFY(!router.pushPath(QStringLiteral("/app/nowhere")));
        QCOMPARE(pushed.count(), 0);
        QCOMPARE(router.stackPaths(), QStringList{"/"});
    }

    void startsOnTheStartScreen()
    {
        QCOMPARE(AppRouter::instance().stackPaths(), QStringList{"/"});
        QCOMPARE(AppRouter::instance().initialScreen(), QStringLiteral("InitView"));
    }

    void logInOutAndInAgainGrowsTheStack()
    {
        auto &router = AppRouter::instance();
        QSignalSpy pushed(&router, &AppRouter::pushed);
        QVERIFY(router.pushPath("/app"));
        QVERIFY(router.pushPath("/"));
        QVERIFY(router.pushPath("/app"));
        // Pushing "/" again adds an entry and does not go back to the first one. The stack
        // therefore holds four paths after three signals, since the start entry was never pushed.
        QCOMPARE(router.stackPaths(), (QStringList{"/", "/app", "/", "/app"}));
        QCOMPARE(pushed.count(), 3);
        QCOMPARE(pushed.last().at(1).toString(), QStringLiteral("AppView"));
    }

    void theLaterEntryAnswersToASharedName()
    {
        auto &router = AppRouter::instance();
        // A push by arguments finds its route by screen name, and AuthView is the screen of more
        // than one route. The last one in the table wins, which gives the path "/login".
        QVERIFY(router.push(AuthViewArgs{std::nullopt, QStringLiteral("/login")}));
        QCOMPARE(router.stack().last().path, QStringLiteral("/login"));
        QCOMPARE(router.stack().last().arguments.value("loginType").toString(), QStringLiteral("/login"));
    }

    void guardedChildrenOpenThePinScreen()
    {
        auto &router = AppRouter::instance();
        for (const QString path : {"/app/order", "/app/ordersettings/move"}) {
            // The push reports success although another screen opens: the guard replaces the
            // target and does not refuse it. The loginType it passes is "login", without the slash
            // that the case above hands over itself.
            QVERIFY(router.pushPath(path));
            QCOMPARE(router.stack().last().path, QStringLiteral("/login"));
            QCOMPARE(router.stack().last().screen, QStringLiteral("AuthView"));
            QCOMPARE(router.stack().last().arguments.value("loginType").toString(), QStringLiteral("login"));
        }
        QVERIFY(!router.stackPaths().contains("/app/order"));
    }

    void productRouteCarriesItsArguments()
    {
        auto &router = AppRouter::instance();
        // Each argument has to arrive in the route's map under the name its screen reads, so the
        // three values differ and a swapped pair would show.
        QVERIFY(router.push(ProductViewArgs{std::nullopt, QStringLiteral("p-7"), QStringLiteral("edit"), QStringLiteral("cart-1")}));
        const OpenRoute &route = router.stack().last();
        QCOMPARE(route.path, QStringLiteral("/product"));
        QCOMPARE(route.arguments.value("id").toString(), QStringLiteral("p-7"));
        QCOMPARE(route.arguments.value("mode").toString(), QStringLiteral("edit"));
        QCOMPARE(route.arguments.value("cartId").toString(), QStringLiteral("cart-1"));
    }

    void unknownRoutesAndPopping()
    {
        auto &router = AppRouter::instance();
        QVERIFY(!router.push("NoSuchView"));
        QVERIFY(!router.pushPath("/nowhere"));
        router.pushPath("/payment");
        router.pop();
        // The first pop takes off the payment entry. This one finds only the start entry and has
        // to leave it, so the stack never becomes empty.
        router.pop();
        QCOMPARE(router.stackPaths(), QStringList{"/"});
    }
};

QTEST_GUILESS_MAIN(TestAppRouter)
#include "tst_app_router.moc"
