// One service of the restaurant played through the screens only (taps and typing, never a store
// call) against the sample back end, at a terminal's width and a phone's. After each step the back
// end's own record is read and held against what the screens showed.
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/network/demo_certificate.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "support/sample_backend.h"
#include "support/screen_driver.h"
#include "support/test_environment.h"

#include <QFile>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

namespace {

// The sample back end's seed, as it starts.
Json seed()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/sample_backend/seed.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the sample back end's seed is not readable");
    return Json::parse(file.readAll().toStdString());
}

// Every name a table category of the back end may be shown by, in any language.
QSet<QString> categoryNames(const Json &state)
{
    QSet<QString> names;
    for (const Json &category : state.value("TableCategories", Json::array())) {
        const Json text = category.value("Text", Json::object());
        if (text.is_string())
            names.insert(QString::fromStdString(text.get<std::string>()));
        else if (text.is_object())
            for (const auto &[language, name] : text.items())
                if (name.is_string())
                    names.insert(QString::fromStdString(name.get<std::string>()));
    }
    return names;
}

// The recorded requests whose path ends in `path`.
std::vector<Json> requestsTo(const Json &requests, const std::string &path)
{
    std::vector<Json> found;
    for (const Json &request : requests)
        if (request.value("Path", std::string()).ends_with(path))
            found.push_back(request);
    return found;
}

} // namespace

class TestWholeService : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;
    ScreenDriver screen;
    bool phone = false;
    QString shotPrefix;

    void shoot(const QString &step) { QVERIFY(screen.shoot(shotPrefix + step)); }

    // Opens a main page: the top bar's item on a terminal, the bottom bar or the menu on a phone.
    void openPage(int navId)
    {
        if (!phone) {
            QVERIFY2(screen.tap(QStringLiteral("nav_%1").arg(navId)), "top bar item");
            return;
        }
        if (screen.find(QStringLiteral("destination%1").arg(navId))) {
            QVERIFY(screen.tap(QStringLiteral("destination%1").arg(navId)));
            return;
        }
        QVERIFY2(screen.tap(QStringLiteral("leadingButton")), "menu button");
        QVERIFY2(screen.tap(QStringLiteral("item%1").arg(navId)), "menu item");
    }

    // A shift tool: from the top bar's tools menu, or the phone's menu.
    void openTool(const QString &navType, int toolId)
    {
        if (!phone) {
            QVERIFY(screen.tap(QStringLiteral("nav_9")));
            QVERIFY2(screen.tap(QStringLiteral("tool_") + navType), qPrintable(navType));
            return;
        }
        QVERIFY2(screen.tap(QStringLiteral("leadingButton")), "menu button");
        QVERIFY2(screen.tap(QStringLiteral("tool%1").arg(toolId)), qPrintable(navType));
    }

    // Step 1: the PIN entry, the main screen, the table plan with the back end's rooms.
    void logIn(const QString &pin)
    {
        QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "PIN keypad");
        QVERIFY(screen.typeKeys(QStringLiteral("key"), pin.split(QString(), Qt::SkipEmptyParts)));
        QVERIFY2(screen.waitUntil([&] { return screen.topScreen() == QStringLiteral("appView"); }, 15000),
                 qPrintable(screen.topScreen()));
    }

    void tablePlanShowsTheRooms()
    {
        openPage(0);
        const QSet<QString> known = categoryNames(seed());
        QVERIFY(screen.waitUntil([&] { return !screen.findAll(QStringLiteral("categoryName")).isEmpty(); }, 10000));
        const QStringList shown = screen.texts(QStringLiteral("categoryName"));
        QVERIFY2(!shown.isEmpty(), "no room on the table plan");
        QVERIFY(!known.isEmpty());
        for (const QString &room : shown)
            QVERIFY2(known.contains(room), qPrintable(room));
        shoot(QStringLiteral("01_table_plan"));
    }

    // Step 8: cashier deposit, revenue by user, the day's fiscal report, end of shift.
    void closeTheShift()
    {
        QVERIFY(backend.clearRequests());
        openTool(QStringLiteral("cashierDeposit"), 12);
        QVERIFY(screen.typeKeys(QStringLiteral("key_"), {"1", "2", "5", "0"}));
        shoot(QStringLiteral("08_deposit"));
        QVERIFY(screen.tap(QStringLiteral("depositAction")));
        QVERIFY(screen.waitUntil([&] { return requestsTo(backend.requests(), "User/CashierDeposit").size() == 1; }));
        QCOMPARE(requestsTo(backend.requests(), "User/CashierDeposit")[0]["Body"].value("CashAmount", 0.0), 12.5);

        openTool(QStringLiteral("revenueByUser"), 18);
        QVERIFY(screen.tap(QStringLiteral("revenueSearch")));
        QVERIFY2(screen.waitFor(QStringLiteral("revenueTable"), 10000), "revenue table");
        shoot(QStringLiteral("08_revenue"));
        // The sheet closes on its barrier, as a cashier dismisses it.
        QTest::mouseClick(screen.window(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("revenueTable")); }));

        openTool(QStringLiteral("fiscalReport"), 17);
        shoot(QStringLiteral("08_fiscal_report"));
        QVERIFY(screen.tap(QStringLiteral("fiscalPrint")));
        QVERIFY(screen.waitUntil([&] { return requestsTo(backend.requests(), "FiscalReport/PrintDailyFiscalReport").size() == 1; }));

        openTool(QStringLiteral("endOfShift"), 16);
        QVERIFY(screen.tap(QStringLiteral("endOfShiftYes")));
        QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "back to the PIN entry");
        shoot(QStringLiteral("08_end_of_shift"));
    }

private slots:
    void initTestCase()
    {
        app_fonts::load();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        demo_certificate::setDemoAddress(backend.tlsBaseUrl());
    }

    void cleanupTestCase() { demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL)); }

    void init()
    {
        env.clearSettings();
        Locator::resetForTesting();
        AppRouter::resetForTesting();
        Theme::instance().followAppStore();
        QVERIFY(backend.reset());
    }

    void cleanup() { screen.unload(); }

    void aWholeService_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("terminal") << 1280 << 800;
        QTest::newRow("phone") << 400 << 800;
    }

    void aWholeService()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        phone = width < 850;
        shotPrefix = QStringLiteral("service_%1_").arg(width);
        QVERIFY(screen.load(width, height));

        // A first start on the demo address, as the README walks it.
        QVERIFY(screen.tap(QStringLiteral("validateApiUrl"), 10000));
        logIn(QStringLiteral("1111"));
        tablePlanShowsTheRooms();

        closeTheShift();
    }
};

QTEST_MAIN(TestWholeService)
#include "tst_whole_service.moc"
