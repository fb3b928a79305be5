/*
 * Checks the stores that the registry sets up: their text form, when their fields notify, their
 * start values and names, their links to the request layer, and that QML sees the same objects as
 * C++. The registry is reset before each case, so a reference from Locator::get is good only
 * within its case. Most cases write a field of AppViewModel and then look at its text or its
 * signals. The last one leaves the registry aside and destroys a small store of its own while an
 * action still waits.
 */
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/network/api_context.h"
#include "features/app/viewmodel/app_store.h"
#include "features/auth/viewmodel/auth_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "core/helpers/clock.h"
#include "core/init/di/store.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <new>

// The QML module is linked in statically. Without this line its plugin would not be registered,
// and "import Pellory" in the QML case would fail.
Q_IMPORT_QML_PLUGIN(PelloryPlugin)

class TestStores : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    void init() { StoreRegistry::resetForTesting(); }

    void freshAppStoreText()
    {
        const QString text = Locator::get<AppViewModel>().toString();
        QVERIFY(text.startsWith(QStringLiteral("isAuth: false,\napiUrl: null,\ntoken: null,\n")));
        // An absent value prints as null, but an empty text prints as nothing, as the bare comma
        // after fullName shows.
        QVERIFY(text.contains(QStringLiteral(",\nstep: null,\nstepMessage: null,\nfullName: ,\n")));
        QVERIFY(text.contains(QStringLiteral(",\nmode: dineIn,\nselectedIndex: 0,\n")));
        QVERIFY(text.contains(QStringLiteral(",\nbreadcrumbs: [],\n")));
        // The fields of the store, then the one that tells the back end ended the login.
        QVERIFY(text.endsWith(QStringLiteral(",\ncardPaymentTimeLimit: null,\nsessionEnded: false\n    ")));
        // Fields are joined by a comma and a line break with none after the last, so 49 fields
        // give 48. A field added to the store changes this number.
        QCOMPARE(text.count(QStringLiteral(",\n")), 48);  // 49 fields
    }

    void textFormsOfValues()
    {
        auto &app = Locator::get<AppViewModel>();
        app.write_step(AuthSteps::setApiUrl);
        app.write_token(QStringLiteral("secret-login-token"));
        app.write_activeNavItems(QList<int>{0, 1, 6});
        app.write_cardPaymentTimeLimit(45);
        const QString text = app.toString();
        QVERIFY(text.contains(QStringLiteral("\nstep: AuthSteps.setApiUrl,\n")));
        // The token is masked, yet the text still tells whether there is one: it reads null when
        // absent and three stars when set.
        QVERIFY(text.contains(QStringLiteral("\ntoken: ***,\n")));
        QVERIFY(!text.contains(QStringLiteral("secret-login-token")));
        QVERIFY(text.contains(QStringLiteral("\nactiveNavItems: [0, 1, 6],\n")));
        QVERIFY(text.endsWith(QStringLiteral("cardPaymentTimeLimit: 45,\nsessionEnded: false\n    ")));
    }

    void equalWritesNotifyNobody()
    {
        auto &app = Locator::get<AppViewModel>();
        QSignalSpy index(&app, &AppViewModel::selectedIndexChanged);
        QSignalSpy prefs(&app, &AppViewModel::preferencesChanged);
        app.write_selectedIndex(0);
        // The new object equals the one the store already holds. Records are compared by content,
        // so this counts as no change.
        app.write_preferences(AppViewModel::initialPreferences());
        QCOMPARE(index.count(), 0);
        QCOMPARE(prefs.count(), 0);
        app.write_selectedIndex(2);
        app.write_selectedIndex(2);
        // From 0 to 2 is one change, and the second write of 2 finds the value already there.
        QCOMPARE(index.count(), 1);
    }

    // Every kind of field: writing the value it holds notifies nobody, another value once.
    void writesNotifyOnlyOnChange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("bool") << "isAuth";
        QTest::newRow("int") << "selectedIndex";
        QTest::newRow("text") << "mode";
        QTest::newRow("optional text") << "apiUrl";
        QTest::newRow("text list") << "breadcrumbs";
        QTest::newRow("optional int list") << "activeNavItems";
        QTest::newRow("record") << "appSettings";
        QTest::newRow("optional record") << "snackMessage";
    }

    void writesNotifyOnlyOnChange()
    {
        QFETCH(QString, field);
        auto &app = Locator::get<AppViewModel>();
        const int index = app.metaObject()->indexOfProperty(field.toLatin1());
        // An unknown name gives -1, which has to be caught here, before the signal of a property
        // that does not exist is asked for.
        QVERIFY(index >= 0);
        QSignalSpy spy(&app, app.metaObject()->property(index).notifySignal());
        // The setters take different types, so the field is chosen by name. The last branch takes
        // any name left over, so a new row needs a branch in this lambda and in the next, or it
        // would write snackMessage and watch another signal.
        const auto writeSame = [&] {
            if (field == "isAuth") app.write_isAuth(app.isAuth());
            else if (field == "selectedIndex") app.write_selectedIndex(app.selectedIndex());
            else if (field == "mode") app.write_mode(app.mode());
            else if (field == "apiUrl") app.write_apiUrl(app.apiUrl());
            else if (field == "breadcrumbs") app.write_breadcrumbs(app.breadcrumbs());
            else if (field == "activeNavItems") app.write_activeNavItems(app.activeNavItems());
            else if (field == "appSettings") app.write_appSettings(app.appSettings());
            else app.write_snackMessage(app.snackMessage());
        };
        // Each value has to differ from the one a reset store starts with, or the first write
        // would not notify. For isAuth that start value is false, and for selectedIndex it is 0.
        const auto writeOther = [&] {
            if (field == "isAuth") app.write_isAuth(true);
            else if (field == "selectedIndex") app.write_selectedIndex(6);
            else if (field == "mode") app.write_mode(QStringLiteral("Takeaway"));
            else if (field == "apiUrl") app.write_apiUrl(QStringLiteral("http://127.0.0.1:7220"));
            else if (field == "breadcrumbs") app.write_breadcrumbs({QStringLiteral("Takeaway")});
            else if (field == "activeNavItems") app.write_activeNavItems(QList<int>{0, 1});
            else if (field == "appSettings") app.write_appSettings(AppSettingsModel{false, true, true, true});
            else app.write_snackMessage(SnackMessageModel{QStringLiteral("Saved"), QStringLiteral("success"), 4000});
        };
        writeSame();
        QCOMPARE(spy.count(), 0);
        writeOther();
        QCOMPARE(spy.count(), 1);
        // The same values again: after the write before, they are what the store holds, so the
        // count stays at 1.
        writeOther();
        QCOMPARE(spy.count(), 1);
    }

    void initialState()
    {
        const auto &app = Locator::get<AppViewModel>();
        QVERIFY(!app.activeNavItems());
        // These start values are not the defaults SecureStorage gives on a new device. There
        // rightColumnWidth is 340, itemSize is 150 and extrasFontSize is 11, while here that last
        // one is absent.
        QCOMPARE(app.preferences().rightColumnWidth, 300.0);
        QCOMPARE(app.preferences().itemSize, 90.0);
        QVERIFY(!app.preferences().extrasFontSize);
        QVERIFY(!app.preferences().orderItemScale);
        QCOMPARE(app.mode(), QStringLiteral("dineIn"));
        QCOMPARE(app.groupType(), QStringLiteral("time"));
        QCOMPARE(app.isGroupMode(), true);
    }

    void namesOfTheGeneratedLayer()
    {
        auto &app = Locator::get<AppViewModel>();
        // Names are built from the store's base name, a dot and the field. Running actions are
        // named in the same way, as the last case shows.
        QCOMPARE(app.atomName("selectedIndex"), QStringLiteral("_AppViewModelBase.selectedIndex"));
        QCOMPARE(Locator::get<OrderViewModel>().atomName("currentOrders"), QStringLiteral("_OrderViewModelBase.currentOrders"));
        QCOMPARE(Locator::get<ReceiptsViewModel>().baseName(), QStringLiteral("_ReceiptsViewModelBase"));
    }

    void theRegistryWiresTheRequestFunction()
    {
        // The request layer holds pointers to interfaces. The cast gives both sides the same type,
        // and it adjusts the address where the interface is not the store's first base.
        QCOMPARE(api_context::session(), static_cast<ApiSession *>(&Locator::get<AppViewModel>()));
        QCOMPARE(api_context::failureReporter(), static_cast<ApiFailureReporter *>(&Locator::get<AuthViewModel>()));
    }

    void wrongPinIsRecordedOnlyForTheLogin()
    {
        auto &auth = Locator::get<AuthViewModel>();
        // A wrong pin takes both the login endpoint and the code 404. Each of these three misses
        // one half or the other, and they come first so that pinError is still empty when it is
        // checked.
        auth.setError(QStringLiteral("User/loginWithPin"), QStringLiteral("401"));
        auth.setError(QStringLiteral("Initialize"), QStringLiteral("404"));
        auth.setError(QStringLiteral("User/loginWithPin"), QStringLiteral("unknown"));
        QVERIFY(!auth.pinError());
        auth.setError(QStringLiteral("User/loginWithPin"), QStringLiteral("404"));
        QCOMPARE(auth.pinError(), QStringLiteral("Το pin είναι λάθος"));
    }

    void qmlSeesTheSameStores()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The properties are bindings, not copies made once: index follows selectedIndex for as
        // long as the object lives.
        component.setData("import QtQml\nimport Pellory\nQtObject {\n"
                          "  property var app: AppViewModel\n  property var auth: AuthViewModel\n"
                          "  property var absent: AppViewModel.apiUrl\n  property int index: AppViewModel.selectedIndex\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("app").value<QObject *>(), &Locator::get<AppViewModel>());
        QCOMPARE(object->property("auth").value<QObject *>(), &Locator::get<AuthViewModel>());
        // An empty optional reaches QML as undefined, which reads back here as an invalid QVariant
        // and not as an empty text.
        QVERIFY(!object->property("absent").isValid());
        Locator::get<AppViewModel>().write_selectedIndex(6);
        // The binding is evaluated again within the write, so the new value is there without
        // running the event loop.
        QCOMPARE(object->property("index").toInt(), 6);
    }
    // A load that answers once its store was dropped (the stores are dropped and made anew while
    // a request is on its way) ends without writing into the memory the store had, which by then
    // belongs to someone else.
    void anActionEndingAfterItsStoreIsGoneLeavesItsMemoryAlone()
    {
        struct WaitingStore : Store {
            WaitingStore() : Store(QStringLiteral("_WaitingStoreBase")) {}
            QCoro::Task<> waitForAnswer()
            {
                // This object lives in the coroutine's frame and ends with it, which in this case
                // is after the store's destructor. Its end must therefore not take the action off
                // the list of a store that no longer exists.
                ActionRun run(this, "waitForAnswer");
                co_await app_clock::delay(std::chrono::milliseconds(500));
            }
        };
        // The test clock has to be in place before the delay begins, so that the 500 milliseconds
        // pass by advance and not by real waiting.
        TestClock clock;
        // The store is built in memory the test owns, so its bytes may still be read after the
        // store is destroyed. Reading a deleted heap object would be undefined. It also means that
        // the destructor is called by hand and nothing is deleted.
        alignas(WaitingStore) std::array<std::byte, sizeof(WaitingStore)> memory;
        auto *store = new (memory.data()) WaitingStore;
        QCoro::Task<> waiting = store->waitForAnswer();
        // The action has run up to its delay and is suspended there, so the store lists it as
        // running. This proves that the store really goes away in the middle of an action.
        QCOMPARE(store->runningActions(), QStringList{QStringLiteral("_WaitingStoreBase.waitForAnswer")});
        store->~WaitingStore();
        // The next owner's bytes.
        memory.fill(std::byte{0x5A});
        // Reaching the end of the delay resumes the coroutine within this call, so it runs to its
        // end while the memory already holds the fill pattern.
        clock.advance(std::chrono::milliseconds(500));
        QVERIFY(waiting.isReady());
        // An action that still took itself off the store's list, or notified through it, would
        // leave a byte other than 0x5A behind.
        QVERIFY(std::all_of(memory.begin(), memory.end(), [](std::byte b) { return b == std::byte{0x5A}; }));
    }
};

QTEST_MAIN(TestStores)
#include "tst_stores.moc"
