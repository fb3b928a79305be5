// The settings drawer's side of the app store: the log-out rule both drawers share, the panels'
// saves from QML maps, and every drawer setting surviving a restart.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/local_preferences.h"
#include "core/init/utils/qml_local_settings.h"
#include "core/init/utils/secure_storage.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// An order with no product lines. The result of fromJson is dereferenced unchecked, so this JSON
// has to stay parseable. In the log-out rule one such order already makes the takeaway cart count
// as filled.
OrderModel takeawayOrder() { return *OrderModel::fromJson(Json{{"OrderProducts", Json::array()}}); }

// "t1:3,5;t2:0" is the order of t1 with a sent and a paid line and that of t2 with an unsent one.
std::vector<OrderModel> tableOrders(const QString &description)
{
    std::vector<OrderModel> orders;
    // Empty parts are skipped, so an empty or null description gives no orders at all.
    for (const QString &order : description.split(u';', Qt::SkipEmptyParts)) {
        // For "t1:3,5" the table is "t1" and the rest is "3,5", which gives line0 with status 3
        // and line1 with status 5.
        const QString table = order.section(u':', 0, 0);
        Json lines = Json::array();
        for (const QString &status : order.section(u':', 1).split(u',', Qt::SkipEmptyParts))
            lines.push_back(Json{{"CartId", "line" + std::to_string(lines.size())}, {"Quantity", 1}, {"OrderProductStatus", status.toInt()}});
        // The line numbering restarts with each order, so two tables can both hold a line0. The
        // same text builds equal orders again, which logOutRule relies on to check that nothing
        // was lost.
        orders.push_back(*OrderModel::fromJson(Json{{"DineInData", {{"TableId", table.toStdString()}}}, {"OrderProducts", lines}}));
    }
    return orders;
}

} // namespace

// These tests drive the stores through the Locator as the drawer would, then check what they hold,
// where the router stands and what was saved. Stores, router and settings are reset before each
// test, and cleanup waits for actions still running. Log-out steps run detached, so their effects
// are polled for, while the panel saves can be checked at once.
class TestAppStoreSettings : public QObject {
    Q_OBJECT

    TestEnvironment env;

    // Fetched anew on each call: the restart test resets the stores halfway, and a reference kept
    // from before could point at the old one.
    AppViewModel &app() { return Locator::get<AppViewModel>(); }
    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }

private slots:
    // Runs before each test and each data row, so no row sees the orders or settings of the one
    // before.
    void init()
    {
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        env.clearSettings();
    }

    void cleanup()
    {
        // Let the detached log-out steps finish before the next test resets the stores.
        QTRY_VERIFY_WITH_TIMEOUT(app().runningActions().isEmpty() && orders().runningActions().isEmpty()
                                     && Locator::get<TakeawayCart>().runningActions().isEmpty(),
                                 15000);
        // The restart test leaves Greek loaded, so English is put back for the tests that follow.
        Lang::load(LangLocale{QStringLiteral("en")});
    }

    // One row per case: "local" is a description for tableOrders, "cartFilled" puts one takeaway
    // order in place, and "asks" is the expected answer.
    void logOutRule_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("cartFilled");
        QTest::addColumn<bool>("asks");

        const QString none;
        const QString sentOnly = QStringLiteral("t1:3,5");
        // The unsent line sits on a second table, and no table is chosen.
        const QString unsentElsewhere = QStringLiteral("t1:3;t2:3,0");

        QTest::newRow("dine-in, nothing local") << "dineIn" << none << false << false;
        // The cart is filled here too, yet dine-in mode doesn't ask because of a takeaway order.
        QTest::newRow("dine-in, only sent lines") << "dineIn" << sentOnly << true << false;
        QTest::newRow("dine-in, an unsent line on some table") << "dineIn" << unsentElsewhere << false << true;
        QTest::newRow("takeaway, empty cart") << "Takeaway" << sentOnly << false << false;
        // The log-out would drop the table's unsent line with the local orders.
        QTest::newRow("takeaway, empty cart, an unsent table line") << "Takeaway" << unsentElsewhere << false << true;
        QTest::newRow("delivery, an unsent table line") << "Delivery" << unsentElsewhere << false << true;
        QTest::newRow("takeaway, filled cart") << "Takeaway" << none << true << true;
        // Delivery asks even with no table lines and an empty cart, unlike takeaway.
        QTest::newRow("delivery") << "Delivery" << none << false << true;
        // The mode can also be a page title in the user's language. Being neither dine-in nor
        // takeaway, it asks with nothing local.
        QTest::newRow("receipts page") << QStringLiteral("Αποδείξεις") << none << false << true;
    }

    void logOutRule()
    {
        QFETCH(QString, mode);
        QFETCH(QString, local);
        QFETCH(bool, cartFilled);
        QFETCH(bool, asks);

        app().write_isAuth(true);
        app().write_mode(mode);
        orders().write_currentOrders(tableOrders(local));
        orders().write_currentTakeawayOrders(cartFilled ? std::vector<OrderModel>{takeawayOrder()} : std::vector<OrderModel>{});
        // The rule is checked by itself first, then through requestLogOut, so the two have to
        // agree.
        QCOMPARE(app().logOutNeedsConfirmation(), asks);

        // A spy records only signals sent after it is made, so it has to exist before the request.
        QSignalSpy dialogs(&DialogHost::instance(), &DialogHost::dialogRequested);
        app().requestLogOut();
        if (asks) {
            // Only the confirmation opens; nothing is lost yet.
            QCOMPARE(dialogs.count(), 1);
            QCOMPARE(dialogs.first().first().toString(), QStringLiteral("LogOutConfirm"));
            QVERIFY(app().isAuth());
            QVERIFY(orders().currentOrders() == tableOrders(local));
            QCOMPARE(AppRouter::instance().stackPaths(), QStringList{"/"});
        } else {
            QCOMPARE(dialogs.count(), 0);
            QTRY_VERIFY(!app().isAuth());
            // Logging out puts a second "/" on top of the stack instead of emptying it.
            QTRY_COMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/"}));
        }
    }

    // Everything is first set to a value that differs from the logged-out state, so each check
    // shows a real change.
    void confirmingTheLogOutEndsTheSessionAndEmptiesTheOrders()
    {
        app().write_isAuth(true);
        app().write_token(QStringLiteral("user-token"));
        app().write_mode(QStringLiteral("Takeaway"));
        app().write_selectedIndex(18);
        orders().write_currentOrders(tableOrders(QStringLiteral("t1:0")));
        orders().write_currentTakeawayOrders({takeawayOrder()});
        orders().write_onHoldOrders({takeawayOrder()});

        app().confirmLogOut();
        QTRY_VERIFY(!app().isAuth());
        // Checked without a wait: the token has to be gone by the time isAuth is seen to be false.
        QVERIFY(!app().token());
        QTRY_COMPARE(app().selectedIndex(), 0);
        QCOMPARE(app().mode(), QStringLiteral("dineIn"));
        QTRY_VERIFY(orders().currentOrders().empty());
        QVERIFY(orders().currentTakeawayOrders().empty());
        QVERIFY(orders().onHoldOrders().empty());
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/"}));
    }

    // The saves complete at once (the store write is not awaited).
    void panelSavesFromMaps()
    {
        // Integers from QML are stored as reals; a field left out stays unset.
        app().savePreferencesAsync(QVariantMap{{"itemSize", 116}, {"orderItemScale", 0.95}, {"productIsBold", true}});
        QVERIFY(app().preferences().itemSize == 116.0);
        QVERIFY(app().preferences().orderItemScale == 0.95);
        QVERIFY(app().preferences().productIsBold == true);
        QVERIFY(!app().preferences().leftColumnWidth && !app().preferences().extrasFontSize);
        // Reads the saved text itself, not the store's copy: the integer 116 has to appear as
        // 116.0.
        const QString stored = local_preferences::open()->value(QStringLiteral("userPreferences")).toString();
        QVERIFY2(stored.contains(QStringLiteral("\"itemSize\":116.0")), qPrintable(stored));

        app().saveAppSettingsAsync(QVariantMap{{"autoAdd", false}, {"enablePartialPayment", true}});
        QVERIFY(app().appSettings().autoAdd == false);
        QVERIFY(app().appSettings().enablePartialPayment == true);
        QVERIFY(!app().appSettings().paymentRedirect && !app().appSettings().placeOrderRedirectToCategories);

        // A field of the wrong type saves nothing.
        const PreferencesModel before = app().preferences();
        app().savePreferencesAsync(QVariantMap{{"itemSize", QStringLiteral("big")}});
        QVERIFY(app().preferences() == before);
        // The refused save must leave the saved text alone as well as the model in memory.
        QCOMPARE(local_preferences::open()->value(QStringLiteral("userPreferences")).toString(), stored);
    }

    void everyDrawerSettingSurvivesARestart()
    {
        // Set the way the drawer and its panels set them.
        InitialDataModel branch;
        // Id 2 below picks EL from this list. After the restart it is expected as the lower-case
        // code "el" with the text id "2".
        branch.languages = std::vector<LanguagesModel>{{QStringLiteral("EN"), 1, std::nullopt}, {QStringLiteral("EL"), 2, std::nullopt}};
        app().write_initialData(branch);
        app().write_mode(QStringLiteral("Receipts"));
        QCoro::waitFor(app().updateAppLanguage(2));
        app().toggleTheme();
        app().savePreferencesAsync(QVariantMap{{"leftColumnWidth", 329.0}, {"productIsUppercase", true}});
        app().saveAppSettingsAsync(QVariantMap{{"autoAdd", false}, {"placeOrderRedirectToCategories", true},
                                                             {"enablePartialPayment", false}});
        QmlLocalSettings().setDefaultMode(QStringLiteral("dineIn"));
        // The list has to be saved before updateActiveNav(6), which takes the 6 out of it: 0, 1,
        // 6, 7, 8, 9 becomes 0, 1, 7, 8, 9.
        SecureStorage().setNav({0, 1, 6, 7, 8, 9});
        QCoro::waitFor(app().updateActiveNav(6));
        // Waits until loading is over, so that the reset below doesn't cut off work in progress.
        QTRY_VERIFY(!app().isLoading());

        // A new run reads them back.
        Lang::load(LangLocale{QStringLiteral("en")});
        // Only the stores are dropped. The saved settings stay, and with English loaded just
        // before, the Greek found below must come from them.
        StoreRegistry::resetForTesting();
        QCoro::waitFor(app().initAuth());
        QCoro::waitFor(app().getPreferences());
        QVERIFY(app().isDark());
        QVERIFY(app().defaultLanguage() && app().defaultLanguage()->code == QStringLiteral("el") && app().defaultLanguage()->id == QStringLiteral("2"));
        QCOMPARE(Lang::localeName().left(2), QStringLiteral("el"));
        QVERIFY(app().preferences().leftColumnWidth == 329.0);
        QVERIFY(app().preferences().productIsUppercase == true);
        QVERIFY(!app().preferences().itemSize);
        // The true value is placeOrderRedirectToCategories. The unset one is paymentRedirect,
        // which the panel never sent and which must not come back as false.
        const AppSettingsModel expected{false, std::nullopt, true, false};
        QVERIFY(app().appSettings() == expected);
        QCOMPARE(QmlLocalSettings().defaultMode(), QStringLiteral("dineIn"));
        // A missing list falls back to an empty one, so it fails as a plain mismatch.
        QCOMPARE(app().activeNavItems().value_or(QList<int>{}), (QList<int>{0, 1, 7, 8, 9}));
    }
};

// Runs the tests with an event loop but no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAppStoreSettings)
#include "tst_app_store_settings.moc"
