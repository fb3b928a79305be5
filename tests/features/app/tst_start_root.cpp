// The whole root window (Main.qml) from a fresh start: its pictures in light and dark, the route
// guard, and a new user's way from the address form to the main screen of the sample back end.
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/network/demo_certificate.h"
#include "core/platform/window_fit.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/auth/viewmodel/auth_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/sample_backend.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

bool storesIdle()
{
    return Locator::get<AppViewModel>().runningActions().isEmpty()
        && Locator::get<ProductCategoryViewModel>().runningActions().isEmpty()
        && Locator::get<ProductViewModel>().runningActions().isEmpty()
        && Locator::get<OrderViewModel>().runningActions().isEmpty()
        && Locator::get<TakeawayCart>().runningActions().isEmpty()
        && Locator::get<TableCategoryViewModel>().runningActions().isEmpty();
}

} // namespace

class TestStartRoot : public QObject {
    Q_OBJECT

    TestEnvironment env;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // The stores' clock: the start path's waits (one second, then half a second) and the others
    // pass when a wait below lets them, never by the wall clock.
    std::unique_ptr<TestClock> clock;

    // Waits until `condition` holds, the stores' waits passing as they fall due; false when it
    // does not hold within `seconds` of real time (answers of a back end come in real time).
    bool waitUntil(const std::function<bool()> &condition, int seconds = 15)
    {
        QElapsedTimer real;
        real.start();
        while (!condition() && real.elapsed() < seconds * 1000) {
            QTest::qWait(5);
            if (clock->pendingWaits() > 0)
                clock->advance(std::chrono::milliseconds(clock->nextWaitIn()));
        }
        return condition();
    }

    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(engine->rootObjects().value(0)); }
    QQuickItem *item(const QString &name) const { return findItem(window()->contentItem(), name); }

    // The screen on top of the root's route stack.
    QString topScreen() const
    {
        QQuickItem *stack = findItem(window()->contentItem(), QStringLiteral("routes"));
        auto *current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return current ? current->objectName() : QString();
    }

    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target, qPrintable(name));
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
    }

    void save(const QString &name)
    {
        QVERIFY(window()->grabWindow().save(QStringLiteral("screenshots/%1.png").arg(name)));
    }

    // The screen at `depth` of the root's route stack (0 is the first start screen).
    QQuickItem *screenAt(int depth) const
    {
        QQuickItem *stack = findItem(window()->contentItem(), QStringLiteral("routes"));
        QQuickItem *screen = nullptr;
        if (stack)
            QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem *, screen), Q_ARG(int, depth));
        return screen;
    }

    // From the PIN entry to the main screen with the waiter's PIN.
    void typeWaiterPin()
    {
        // Tapped once the screen has come in: the start path's waits pass at once here, while a
        // screen pushed after a log-out still slides in.
        QVERIFY(waitUntil([this] { return item(QStringLiteral("key1")) != nullptr && !routesBusy(); }));
        for (int i = 0; i < 4; ++i)
            click(QStringLiteral("key1"));
        QVERIFY2(waitUntil([this] { return topScreen() == u"appView"; }), qPrintable(topScreen()));
    }

    bool routesBusy() const
    {
        QQuickItem *stack = findItem(window()->contentItem(), QStringLiteral("routes"));
        return stack && stack->property("busy").toBool();
    }

    // From a fresh start to the main screen of `backend`, as the waiter.
    void logInAt(const SampleBackend &backend)
    {
        demo_certificate::setDemoAddress(backend.tlsBaseUrl());
        loadRoot();
        QVERIFY(waitUntil([this] { return item(QStringLiteral("validateApiUrl")) != nullptr; }));
        click(QStringLiteral("validateApiUrl"));
        typeWaiterPin();
    }

    void loadRoot()
    {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->load(QUrl(QStringLiteral("qrc:/Pellory/Main.qml")));
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

private slots:
    void initTestCase()
    {
        app_fonts::load();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void init()
    {
        clock = std::make_unique<TestClock>();
        env.clearSettings();
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
    }

    void cleanup()
    {
        QVERIFY(waitUntil(storesIdle));
        engine.reset();
        clock.reset();
    }

    void rootInLightAndDark()
    {
        loadRoot();
        QCOMPARE(topScreen(), QStringLiteral("initView"));
        QVERIFY(waitUntil([this] { return item(QStringLiteral("apiChoice")) != nullptr; }));
        QTest::qWait(100);
        save(QStringLiteral("root_light"));
        Locator::get<AppViewModel>().toggleTheme();
        QTest::qWait(300);  // the theme change animates
        save(QStringLiteral("root_dark"));
    }

    // The window fits the screen it opens on, opens next time at the size it was left at, and the
    // app setting puts it in full screen and back.
    void theWindowFitsItsScreenAndGoesFullScreenOnRequest()
    {
        env.clearSettings();
        loadRoot();
        window_fit::fitToScreen(*window());
        const QRect available = window()->screen()->availableGeometry();
        QCOMPARE(window()->geometry().size(), available.size());

        window()->resize(available.size() / 2);
        window_fit::rememberSize(*window());
        QCOMPARE(window_fit::lastUsedSize(), available.size() / 2);
        window()->resize(available.size());
        window_fit::fitToScreen(*window());
        QCOMPARE(window()->geometry().size(), available.size() / 2);

        AppViewModel &app = Locator::get<AppViewModel>();
        AppSettingsModel settings = app.appSettings();
        settings.fullScreen = true;
        QCoro::waitFor(app.setAppSettings(settings));
        QTRY_COMPARE(window()->visibility(), QWindow::FullScreen);
        settings.fullScreen = false;
        QCoro::waitFor(app.setAppSettings(settings));
        QTRY_COMPARE(window()->visibility(), QWindow::Windowed);
    }

    // No screen enters a child of the main screen without a login: the guard opens the PIN page.
    void guardRedirectsToThePinPage()
    {
        loadRoot();
        QVERIFY(AppRouter::instance().pushPath(QStringLiteral("/app/order")));
        QTRY_COMPARE(topScreen(), QStringLiteral("authView"));
        QQuickItem *stack = findItem(window()->contentItem(), QStringLiteral("routes"));
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(page->property("loginType").toString(), QStringLiteral("login"));
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/login"}));
    }

    // As a new user: fresh start, address form, the demo back end, the waiter's PIN, main screen.
    void newUserReachesTheMainScreen()
    {
        SampleBackend backend;
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        demo_certificate::setDemoAddress(backend.tlsBaseUrl());

        loadRoot();
        QVERIFY(waitUntil([this] { return item(QStringLiteral("validateApiUrl")) != nullptr; }));
        QVERIFY(backend.requests().empty());

        click(QStringLiteral("validateApiUrl"));
        QVERIFY(waitUntil([this] { return item(QStringLiteral("key1")) != nullptr; }));
        QCOMPARE(Locator::get<AppViewModel>().apiUrl().value_or(QString()), backend.tlsBaseUrl());
        QVERIFY(backend.requests().empty());  // an address is only tested for its form

        for (int i = 0; i < 4; ++i)
            click(QStringLiteral("key1"));
        QVERIFY2(waitUntil([this] { return topScreen() == u"appView"; }), qPrintable(topScreen()));

        auto &app = Locator::get<AppViewModel>();
        QVERIFY(app.isAuth());
        QCOMPARE(app.fullName(), QStringLiteral("Μαρία Κωνσταντίνου"));
        QCOMPARE(app.mode(), QStringLiteral("Takeaway"));
        QCOMPARE(app.selectedIndex(), 1);
        QVERIFY(app.initialData());
        QCOMPARE(app.cardPaymentTimeLimit(), std::optional(30));
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/app"}));
        const Json requests = backend.requests();
        QVERIFY(requests.size() >= 3);
        const std::string firstPath = requests[0].value("Path", "");
        QVERIFY2(firstPath.ends_with("User/loginWithPin"), firstPath.c_str());
        QCOMPARE(requests[0].value("Body", Json()).value("pin", ""), std::string("***"));  // the log masks PINs
        QTest::qWait(200);
        save(QStringLiteral("start_main_screen"));
        demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL));
    }

    // Log out and in again: each log-in stacks a new main screen over a new start screen, the
    // tokens leave with the user, and only the newest main screen takes the notices.
    void logOutAndInAgain()
    {
        SampleBackend backend;
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        logInAt(backend);

        auto &app = Locator::get<AppViewModel>();
        QSignalSpy steps(&app, &AppViewModel::stepChanged);
        QCoro::Task<> out = app.logOut();
        QVERIFY(waitUntil([&out] { return out.isReady(); }));
        QVERIFY(!app.token() && !app.isAuth());
        QTRY_COMPARE(topScreen(), QStringLiteral("initView"));
        // The new start screen runs the start path again: checking, then the PIN entry.
        QVERIFY(waitUntil([&steps] { return steps.count() >= 2; }));
        QVERIFY(app.step() == AuthSteps::login);
        typeWaiterPin();
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/app", "/", "/app"}));
        QVERIFY(app.token());

        QQuickItem *first = screenAt(1);
        QQuickItem *newest = screenAt(3);
        QVERIFY(first && newest && first != newest);
        QCOMPARE(first->objectName(), QStringLiteral("appView"));
        app.setSnackMessage(SnackMessageModel{QStringLiteral("Saved"), QStringLiteral("success"), 4000});
        QVERIFY(!app.snackMessage());  // taken at once, also while the push transition runs
        const auto showing = [](QQuickItem *frame) {
            auto *queue = frame->property("snackBars").value<QObject *>();
            return queue && queue->property("current").isValid() && !queue->property("current").isNull();
        };
        QTRY_VERIFY(showing(newest));
        QVERIFY(!showing(first));
        QTest::qWait(500);  // the push transition
        save(QStringLiteral("root_after_second_login"));
        demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL));
    }
    // Found at 1280x800: after a log-out or an end of shift the next waiter's PIN, typed at once,
    // was lost. The start screen came back with "Initialize app" for the start path's second and
    // a half, then slid the keypad in under the finger. The keypad is there, taking taps, as
    // soon as the start screen shows; the stores' clock does not move here.
    void thePinTakesTapsAtOnceAfterALogOut_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::newRow("log-out") << QStringList{"settingsButton", "logOutEntry"};
        QTest::newRow("end of shift") << QStringList{"nav_9", "tool_endOfShift", "endOfShiftYes"};
    }

    void thePinTakesTapsAtOnceAfterALogOut()
    {
        QFETCH(QStringList, taps);
        SampleBackend backend;
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        logInAt(backend);
        QVERIFY(waitUntil(storesIdle));
        QTest::qWait(500);  // the main screen's own push transition

        for (const QString &tap : taps) {
            QTRY_VERIFY2(item(tap) && !routesBusy(), qPrintable(tap));
            QTest::qWait(300);  // a drawer or menu opening
            click(tap);
        }
        // The log-out's own short pause passes; the start screen's do not.
        QVERIFY(waitUntil([this] { return topScreen() == u"initView"; }));
        QVERIFY2(item(QStringLiteral("key1")), "the keypad shows with the start screen");
        QVERIFY(!routesBusy());
        QVERIFY(!item(QStringLiteral("initializingStep")));
        // The end-of-shift confirmation fades out over it (150 ms, on the wall clock; the stores'
        // clock stands still meanwhile, so the keypad is as it was when it showed).
        QTRY_COMPARE(DialogHost::instance().openCount(), 0);
        save(QStringLiteral("start_pin_after_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        for (int i = 0; i < 4; ++i)
            click(QStringLiteral("key1"));
        QVERIFY2(waitUntil([this] { return topScreen() == u"appView"; }), qPrintable(topScreen()));
        demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL));
    }
};

QTEST_MAIN(TestStartRoot)
#include "tst_start_root.moc"
