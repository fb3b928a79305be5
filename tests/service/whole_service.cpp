#include "whole_service.h"

#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/network/demo_certificate.h"
#include "core/theme/theme.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

namespace held {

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

// The table's entry in the back end's state.
Json tableIn(const Json &state, const std::string &tableId)
{
    for (const Json &table : state.value("Tables", Json::array()))
        if (table.value("Id", std::string()) == tableId)
            return table;
    return Json::object();
}

bool isFree(const Json &table) { return table.value("Status", 0) == 1; }

// The open order the back end holds for the table, or an empty object.
Json openOrderOf(const Json &state, const std::string &tableId)
{
    const std::string orderId = tableIn(state, tableId).value("OrderId", Json()).is_string()
                                    ? tableIn(state, tableId)["OrderId"].get<std::string>()
                                    : std::string();
    for (const Json &order : state.value("Orders", Json::array()))
        if (!orderId.empty() && order.value("Id", std::string()) == orderId)
            return order;
    return Json::object();
}

// The units an order holds: the sum of its lines' quantities.
int unitsOf(const Json &order)
{
    int units = 0;
    for (const Json &line : order.value("OrderProducts", Json::array()))
        units += line.value("Quantity", 0);
    return units;
}

// The order's total in cents after its discounts, as the back end prices it.
qint64 totalCentsOf(const Json &order) { return qRound64(order.value("TotalPrice", 0.0) * 100); }

// The order's lines' total in cents before any order discount.
qint64 centsOf(const Json &order)
{
    double total = 0;
    for (const Json &line : order.value("OrderProducts", Json::array()))
        total += line.value("TotalProductsPrice", 0.0);
    return qRound64(total * 100);
}

// An amount as a screen shows it ("26.46€", "€ 1.026,46") in cents: its digits.
qint64 centsShown(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    return digits.isEmpty() ? -1 : digits.toLongLong();
}

Json receiptIn(const Json &state, const std::string &receiptId)
{
    for (const Json &receipt : state.value("Receipts", Json::array()))
        if (receipt.value("Id", std::string()) == receiptId)
            return receipt;
    return Json::object();
}

// A failure's context: what the back end holds for these tables.
QByteArray holding(SampleBackend &backend, std::initializer_list<const char *> tableIds)
{
    const Json state = backend.state();
    Json shown = Json::object();
    for (const char *id : tableIds) {
        Json lines = Json::array();
        for (const Json &line : openOrderOf(state, id).value("OrderProducts", Json::array()))
            lines.push_back(Json{{"ProductId", line.value("ProductId", Json())}, {"Quantity", line.value("Quantity", Json())},
                                 {"Status", line.value("OrderProductStatus", Json())}});
        shown[id] = Json{{"Table", tableIn(state, id)}, {"Lines", lines}};
    }
    return QByteArray::fromStdString(shown.dump());
}

} // namespace held

// Opens a main page: the top bar's item on a terminal, the bottom bar or the menu on a phone.
void WholeService::openPage(int navId)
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
void WholeService::openTool(const QString &navType, int toolId)
{
    if (!phone) {
        QVERIFY(screen.tap(QStringLiteral("nav_9")));
        QVERIFY2(screen.tap(QStringLiteral("tool_") + navType), qPrintable(navType));
        return;
    }
    QVERIFY2(screen.tap(QStringLiteral("leadingButton")), "menu button");
    QVERIFY2(screen.tap(QStringLiteral("tool%1").arg(toolId)), qPrintable(navType));
}

void WholeService::logIn(const QString &pin)
{
    QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "PIN keypad");
    QVERIFY(screen.typeKeys(QStringLiteral("key"), pin.split(QString(), Qt::SkipEmptyParts)));
    QVERIFY2(screen.waitUntil([&] { return screen.topScreen() == QStringLiteral("appView"); }, 15000),
             qPrintable(screen.topScreen()));
}

// The visible item named `name` whose `property` is `value`, waited for.
QQuickItem *WholeService::itemWhere(const QString &name, const char *property, const QString &value, int timeoutMs)
{
    QQuickItem *found = nullptr;
    screen.waitUntil([&] {
        for (QQuickItem *item : screen.findAll(name))
            if (item->property(property).toString() == value)
                return (found = item) != nullptr;
        return false;
    }, timeoutMs);
    return found;
}

// The main screen's page on show.
int WholeService::pageShown() const
{
    QQuickItem *pages = screen.find(QStringLiteral("pages"));
    return pages ? pages->property("currentIndex").toInt() : -1;
}

void WholeService::toTablePlan()
{
    DO(openPage(0));
    if (!screen.waitUntil([&] { return pageShown() == 0 && screen.find(QStringLiteral("categoryTile")); }, 10000)) {
        shoot(QStringLiteral("failed_table_plan"));
        QFAIL(qPrintable(QStringLiteral("the table plan: page %1 shows").arg(pageShown())));
    }
}

// From the table plan: the table's room, then the table; the catalogue opens beside its order.
void WholeService::openTable(const QString &categoryId, const QString &tableId)
{
    DO(toTablePlan());
    QVERIFY2(screen.tap(itemWhere(QStringLiteral("categoryTile"), "categoryId", categoryId)), qPrintable(categoryId));
    QVERIFY2(screen.tap(itemWhere(QStringLiteral("tableCard"), "tableId", tableId)), qPrintable(tableId));
    QVERIFY(screen.waitUntil([&] { return screen.topScreen() == QStringLiteral("appView") && !screen.find(QStringLiteral("tableGrid")); }));
}

// The order actions of the open table: the bar's more-actions button; on a phone the order
// page's, reached through the bottom bar.
QQuickItem *WholeService::openActions()
{
    if (phone) {
        [&] { QVERIFY(screen.tap(QStringLiteral("destination2"))); }();
        // The page loads the table's order first (the busy indicator stands in for it).
        screen.waitFor(QStringLiteral("orderLines"), 10000);
    }
    [&] { QVERIFY(screen.tap(QStringLiteral("moreButton"))); }();
    return screen.waitFor(QStringLiteral("orderSettingsMobileView"));
}

void WholeService::tapTile(const QString &tile)
{
    QQuickItem *loader = nullptr;
    QVERIFY2(screen.waitUntil([&] { return (loader = screen.find(QStringLiteral("tile_") + tile)); }), qPrintable(tile));
    QVERIFY(screen.tap(loader));
}

void WholeService::chooseTable(const QString &categoryId, const QString &tableId)
{
    QVERIFY(screen.tap(QStringLiteral("pickerCategory_") + categoryId));
    QVERIFY2(screen.tap(QStringLiteral("pickerTable_") + tableId), qPrintable(tableId));
}

// In a unit chooser (split, partial payment): two units of the first line of more than one
// (such a line has a check box for all its units).
void WholeService::chooseTwoUnits()
{
    int line = -1;
    QVERIFY2(screen.waitUntil([&] {
                 for (line = 0; line < 20; ++line)
                     if (screen.find(QStringLiteral("unitCheckBox_%1").arg(line)))
                         return true;
                 return false;
             }),
             "no line of two units or more");
    QVERIFY(screen.tap(QStringLiteral("unitLine_%1").arg(line)));
    QVERIFY(screen.tap(QStringLiteral("unitRow_%1_0").arg(line)));
    QVERIFY(screen.tap(QStringLiteral("unitRow_%1_1").arg(line)));
}

// Skips a step whose screen this build does not have yet.
bool WholeService::built(const QString &qmlFile) const
{
    return QFile::exists(QStringLiteral(":/Pellory/") + qmlFile + QStringLiteral(".qml"));
}

void WholeService::initTestCase()
{
    QVERIFY2(backend.start(), qPrintable(backend.startError()));
    demo_certificate::setDemoAddress(backend.tlsBaseUrl());
    StoreRegistry::resetForTesting();
    AppRouter::resetForTesting();
    QVERIFY(screen.load(m_width, m_height));
}

void WholeService::cleanupTestCase()
{
    screen.unload();
    demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL));
}

void WholeService::init()
{
    if (broken)
        QSKIP("an earlier step failed: this one would start from a state no waiter would be in");
}

void WholeService::cleanup()
{
    if (QTest::currentTestFailed())
        broken = true;
}
