// Steps 2 and 3: the rounds placed, and the supervisor's permission for a waiter without rights.
#include "whole_service.h"

#include "core/network/network_access.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

using namespace held;

namespace {

// The lines of the back end's order that count (a cancelled line stays with quantity 0).
std::vector<Json> liveLines(const Json &order)
{
    std::vector<Json> lines;
    for (const Json &line : order.value("OrderProducts", Json::array()))
        if (line.value("Quantity", 0) > 0)
            lines.push_back(line);
    return lines;
}

// The back end's live line of `productId`, or an empty object.
Json lineOf(const Json &order, const std::string &productId)
{
    for (const Json &line : liveLines(order))
        if (line.value("ProductId", std::string()) == productId)
            return line;
    return Json::object();
}

qint64 cents(const Json &amount) { return amount.is_number() ? qRound64(amount.get<double>() * 100) : -1; }

// A row's order line (an orderProductModel as QML sees it).
QVariantMap rowLine(QQuickItem *row)
{
    const QVariant line = row->property("item");
    QVariantMap fields;
    if (const QMetaObject *gadget = line.metaType().metaObject())
        for (int i = gadget->propertyOffset(); i < gadget->propertyCount(); ++i)
            fields.insert(QString::fromLatin1(gadget->property(i).name()), gadget->property(i).readOnGadget(line.constData()));
    return fields;
}

} // namespace

// The order lines' first row of `productId`, or null.
QQuickItem *WholeService::rowOf(const QString &productId) const
{
    for (QQuickItem *row : screen.findAll(QStringLiteral("listProduct")))
        if (rowLine(row).value(QStringLiteral("productId")).toString() == productId)
            return row;
    return nullptr;
}

// From the open table's catalogue: the category's tile, then the product's.
void WholeService::tapProduct(const QString &categoryId, const QString &productId)
{
    // On a phone the catalogue shows one grid at a time: choosing its page again brings back
    // the categories.
    if (phone && !itemWhere(QStringLiteral("categoryTile"), "categoryId", categoryId, 300))
        DO(openPage(1));
    QVERIFY2(screen.tap(itemWhere(QStringLiteral("categoryTile"), "categoryId", categoryId)), qPrintable(categoryId));
    QVERIFY2(screen.tap(itemWhere(QStringLiteral("productTile"), "productId", productId)), qPrintable(productId));
}

// Two of a plain product by two taps on its tile: the second joins the first's line. On a
// terminal the line shows beside the catalogue, and the second tap waits for it.
void WholeService::addTwoByTap(const QString &categoryId, const QString &productId)
{
    DO(tapProduct(categoryId, productId));
    if (!phone)
        QVERIFY(screen.waitUntil([&] { return rowOf(productId); }));
    QVERIFY(screen.tap(itemWhere(QStringLiteral("productTile"), "productId", productId)));
    if (!phone)
        QVERIFY(screen.waitUntil([&] {
            QQuickItem *row = rowOf(productId);
            return row && rowLine(row).value(QStringLiteral("quantity")).toInt() == 2;
        }));
}

void WholeService::saveProductScreen()
{
    if (!screen.tap(QStringLiteral("productSave"), 10000)) {
        shoot(QStringLiteral("failed_product_screen"));
        QFAIL("the product screen's SAVE");
    }
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("productOptionsPage")); }, 10000));
}

void WholeService::toOrderLines()
{
    if (phone)
        DO(openPage(2));
    if (!screen.waitUntil([&] { return screen.find(QStringLiteral("placeItemsButton")) || screen.find(QStringLiteral("paymentButton")); }, 10000)) {
        shoot(QStringLiteral("failed_order_lines"));
        QFAIL("the order's actions");
    }
}

bool WholeService::unsentRowsAre(int count)
{
    return screen.waitUntil([&] {
        int unsent = 0;
        for (QQuickItem *row : screen.findAll(QStringLiteral("listProduct")))
            if (rowLine(row).value(QStringLiteral("orderProductStatus")).toInt() == 0)
                ++unsent;
        return unsent == count;
    }, 10000);
}

void WholeService::placeItems(size_t lines)
{
    QVERIFY(screen.tap(QStringLiteral("placeItemsButton")));
    QVERIFY2(screen.waitUntil([&] { return liveLines(openOrderOf(backend.state(), serviceTable)).size() == lines; }, 10000),
             holding(backend, {serviceTable.c_str()}).constData());
    // The terminal is set to go back to the table plan once a round is placed; the waiter
    // opens the table again to see its lines sent.
    QVERIFY(screen.waitUntil([&] { return pageShown() == 0 || screen.find(QStringLiteral("paymentButton")); }, 10000));
    if (pageShown() == 0) {
        DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));
        DO(toOrderLines());
    }
    if (!screen.waitFor(QStringLiteral("paymentButton"), 10000) || !unsentRowsAre(0)) {
        shoot(QStringLiteral("failed_placed"));
        QFAIL("the placed lines do not show sent");
    }
}

void WholeService::checkPageAgainstBackEnd()
{
    const Json order = openOrderOf(backend.state(), serviceTable);
    // A cancelled line stays on the order at 0, and on the page.
    const Json lines = order.value("OrderProducts", Json::array());
    QVERIFY(!lines.empty());
    QList<QQuickItem *> rows;
    if (!screen.waitUntil([&] {
            rows = screen.findAll(QStringLiteral("listProduct"));
            return size_t(rows.size()) == lines.size();
        }, 10000)) {
        shoot(QStringLiteral("failed_lines"));
        QFAIL(qPrintable(QStringLiteral("%1 rows shown, %2 lines held").arg(rows.size()).arg(lines.size())));
    }
    for (const Json &line : lines) {
        const QString cartId = QString::fromStdString(line.value("CartId", std::string()));
        QQuickItem *row = nullptr;
        for (QQuickItem *candidate : rows)
            if (rowLine(candidate).value(QStringLiteral("cartId")).toString() == cartId)
                row = candidate;
        QVERIFY2(row, qPrintable(cartId));
        QQuickItem *price = nullptr;
        for (QQuickItem *text : screen.findAll(QStringLiteral("priceText")))
            if (row->isAncestorOf(text))
                price = text;
        QVERIFY2(price, qPrintable(cartId));
        QCOMPARE(centsShown(price->property("text").toString()), cents(line["TotalProductsPrice"]));
    }
    QQuickItem *due = screen.waitFor(QStringLiteral("footerDue"));
    QVERIFY(due);
    QVERIFY2(screen.waitUntil([&] { return centsShown(due->property("text").toString()) == totalCentsOf(order); }),
             qPrintable(due->property("text").toString() + QStringLiteral(" shown, %1 held").arg(totalCentsOf(order))));
}

void WholeService::logOut()
{
    QVERIFY(screen.tap(QStringLiteral("settingsButton")));
    QVERIFY(screen.tap(QStringLiteral("logOutEntry")));
    QVERIFY(screen.waitUntil([&] { return screen.find(QStringLiteral("logOutOk")) || screen.find(QStringLiteral("key1")); }, 10000));
    if (screen.find(QStringLiteral("logOutOk")))
        QVERIFY(screen.tap(QStringLiteral("logOutOk")));
    QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "the PIN entry");
}

void WholeService::supervisorPin(const QString &shot)
{
    if (!screen.waitFor(QStringLiteral("pinPanel"), 10000)) {
        shoot(QStringLiteral("failed_") + shot);
        QFAIL("no supervisor's PIN asked");
    }
    // The PIN panel stands in place of the lines and their actions.
    QVERIFY(!screen.find(QStringLiteral("orderLines")));
    QVERIFY(!screen.find(QStringLiteral("orderActions")));
    QVERIFY(screen.find(QStringLiteral("accessTitle")));
    shoot(shot);
    // Nothing was sent under the waiter's own token.
    QVERIFY(requestsTo(backend.requests(), "DineIn/Order").empty());
    QVERIFY(screen.typeKeys(QStringLiteral("key"), {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")}));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("pinPanel")); }, 10000));
}

void WholeService::checkSupervisorRequests()
{
    const Json requests = backend.requests();
    const std::vector<Json> sent = requestsTo(requests, "DineIn/Order");
    QByteArray paths;
    for (const Json &request : requests)
        paths += QByteArray::fromStdString(request.value("Method", std::string()) + " " + request.value("Path", std::string()) + " "
                                           + request.value("UserId", Json()).dump() + "; ");
    QVERIFY2(sent.size() == 1, paths.constData());
    QVERIFY2(sent[0].value("UserId", std::string()) == "u-eleni", paths.constData());
}

// Step 2: a free table, 3 persons, a plain product by tap, a configured one and a weighed one;
// PLACE ITEMS.
void WholeService::step2_placeTheFirstRound()
{
    serviceTable = "v-3";
    serviceRoom = QStringLiteral("tc-terrace");
    QVERIFY(isFree(tableIn(backend.state(), serviceTable)));
    DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));

    // Two colas as they come: each tap on the tile adds one, to the same line.
    DO(addTwoByTap(QStringLiteral("pc-drinks"), QStringLiteral("p-cola")));

    // A double burger with extra cheese, bacon and a comment.
    DO(tapProduct(QStringLiteral("pc-mains"), QStringLiteral("p-burger")));
    QVERIFY(screen.waitUntil([&] { return screen.findAll(QStringLiteral("sizeButton")).size() == 2; }, 10000));
    QVERIFY(screen.tap(screen.findAll(QStringLiteral("sizeButton"))[1]));
    QVERIFY(screen.waitUntil([&] { return screen.findAll(QStringLiteral("qualifierToggle")).size() == 4; }));
    QVERIFY(screen.tap(screen.findAll(QStringLiteral("qualifierToggle"))[0]));
    QVERIFY(screen.tap(screen.findAll(QStringLiteral("modifierButton"))[0]));
    QVERIFY(screen.waitUntil([&] { return screen.findAll(QStringLiteral("modifierChip")).size() == 1; }));
    QVERIFY(screen.tap(screen.findAll(QStringLiteral("modifierButton"))[1]));
    QVERIFY(screen.waitUntil([&] { return screen.findAll(QStringLiteral("modifierChip")).size() == 2; }));
    QVERIFY(screen.tap(QStringLiteral("commentsButton")));
    QVERIFY(screen.tap(QStringLiteral("commentsField")));
    screen.typeText(QStringLiteral("well done"));
    QVERIFY(screen.tap(QStringLiteral("commentsSave")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("commentsField")); }));
    shoot(QStringLiteral("02_configured_product"));
    DO(saveProductScreen());

    // 350 g of lamb chops, weighed.
    DO(tapProduct(QStringLiteral("pc-mains"), QStringLiteral("p-lamb-chops")));
    QVERIFY(screen.waitFor(QStringLiteral("weightArea"), 10000));
    QVERIFY(screen.typeKeys(QStringLiteral("weightKey_"), {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0")}));
    QVERIFY(screen.findWithText(QStringLiteral("weightValue"), QStringLiteral("0.350")));
    shoot(QStringLiteral("02_weight"));
    QVERIFY(screen.tap(QStringLiteral("weightAdd")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("weightDialog")); }));

    DO(toOrderLines());
    QVERIFY(unsentRowsAre(3));
    shoot(QStringLiteral("02_to_be_sent"));
    QVERIFY(backend.clearRequests());
    DO(placeItems(3));
    QCOMPARE(requestsTo(backend.requests(), "DineIn/Order").size(), size_t(1));

    // Three at the table: the persons control of the order.
    QQuickItem *persons = screen.waitFor(phone ? QStringLiteral("personsTile") : QStringLiteral("topPersonsCard"), 10000);
    QVERIFY2(persons, "the persons control");
    QVERIFY(screen.tap(persons));
    QVERIFY(screen.tap(QStringLiteral("personsField"), 10000));
    screen.typeText(QStringLiteral("3"));
    QVERIFY(screen.tap(QStringLiteral("dialogUpdate")));
    QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("personsAlert")); }));
    QVERIFY2(screen.waitUntil([&] { return tableIn(backend.state(), serviceTable).value("Persons", 0) == 3; }, 10000),
             holding(backend, {serviceTable.c_str()}).constData());

    // What the back end holds: each line with its price and options.
    const Json order = openOrderOf(backend.state(), serviceTable);
    const Json cola = lineOf(order, "p-cola");
    QCOMPARE(cola.value("Quantity", 0), 2);
    QCOMPARE(cents(cola["TotalProductsPrice"]), qint64(500));
    const Json burger = lineOf(order, "p-burger");
    QCOMPARE(burger.value("ProductSizeId", std::string()), std::string("ps-burger-double"));
    QCOMPARE(burger.value("Comments", Json()).is_string() ? burger["Comments"].get<std::string>() : std::string(), std::string("well done"));
    const Json extras = burger.value("OrderProductModifiers", Json::array());
    QCOMPARE(extras.size(), size_t(2));
    QCOMPARE(extras[0].value("ModifierId", std::string()), std::string("m-cheese"));
    QCOMPARE(extras[0].value("QualifierId", std::string()), std::string("q-extra"));
    QCOMPARE(extras[1].value("ModifierId", std::string()), std::string("m-bacon"));
    QVERIFY(!extras[1].contains("QualifierId"));
    // 12.00 the double, cheese 1.00 twice over, bacon 1.50.
    QCOMPARE(cents(burger["TotalProductsPrice"]), qint64(1550));
    const Json lamb = lineOf(order, "p-lamb-chops");
    QCOMPARE(lamb.value("Weight", 0.0), 0.35);
    // 32.00 a kilo.
    QCOMPARE(cents(lamb["TotalProductsPrice"]), qint64(1120));
    QCOMPARE(totalCentsOf(order), qint64(3170));

    DO(checkPageAgainstBackEnd());
    shoot(QStringLiteral("02_placed"));
}

// Step 3: two more lines placed; waiter 2222 edits and removes sent lines, the supervisor's
// PIN completes each.
void WholeService::step3_secondRoundAndTheSupervisor()
{
    QVERIFY(!serviceTable.empty());
    const QString table = QString::fromStdString(serviceTable);
    DO(openTable(serviceRoom, table));

    // Two breads on one line, and a tzatziki.
    DO(addTwoByTap(QStringLiteral("pc-starters"), QStringLiteral("p-bread")));
    QVERIFY(screen.tap(itemWhere(QStringLiteral("productTile"), "productId", QStringLiteral("p-tzatziki"))));
    DO(toOrderLines());
    QVERIFY(unsentRowsAre(2));
    shoot(QStringLiteral("03_second_round"));
    DO(placeItems(5));
    const Json placed = openOrderOf(backend.state(), serviceTable);
    QCOMPARE(lineOf(placed, "p-bread").value("Quantity", 0), 2);
    QCOMPARE(lineOf(placed, "p-tzatziki").value("Quantity", 0), 1);
    DO(checkPageAgainstBackEnd());

    // Νίκος, who may not change what was sent, takes over the terminal.
    DO(logOut());
    DO(logIn(QStringLiteral("2222")));
    DO(openTable(serviceRoom, table));
    DO(toOrderLines());
    const std::string burgerCart = lineOf(placed, "p-burger").value("CartId", std::string());
    const std::string lambCart = lineOf(placed, "p-lamb-chops").value("CartId", std::string());

    // The burger becomes a single: refused, the supervisor's PIN in place of the lines.
    QVERIFY(backend.clearRequests());
    QQuickItem *burger = nullptr;
    QVERIFY(screen.waitUntil([&] { return (burger = rowOf(QStringLiteral("p-burger"))); }, 10000));
    QVERIFY(screen.tap(burger));
    DO(supervisorPin(QStringLiteral("03_edit_refused")));
    if (!screen.waitUntil([&] { return screen.findAll(QStringLiteral("sizeButton")).size() == 2; }, 10000)) {
        shoot(QStringLiteral("failed_copy_editor"));
        QFAIL("the copy's product screen");
    }
    QVERIFY(screen.tap(screen.findAll(QStringLiteral("sizeButton"))[0]));
    shoot(QStringLiteral("03_edit"));
    DO(saveProductScreen());
    DO(toOrderLines());
    QVERIFY(unsentRowsAre(1));
    QVERIFY(screen.tap(QStringLiteral("placeItemsButton")));
    QVERIFY2(screen.waitUntil([&] {
                 const Json now = openOrderOf(backend.state(), serviceTable);
                 return lineOf(now, "p-burger").value("ProductSizeId", std::string()) == "ps-burger-single";
             }, 10000),
             holding(backend, {serviceTable.c_str()}).constData());
    {
        const Json now = openOrderOf(backend.state(), serviceTable);
        // The sent double is cancelled, the single takes its place, each once.
        int burgers = 0;
        for (const Json &line : liveLines(now))
            burgers += line.value("ProductId", std::string()) == "p-burger" ? 1 : 0;
        QCOMPARE(burgers, 1);
        for (const Json &line : now.value("OrderProducts", Json::array()))
            if (line.value("CartId", std::string()) == burgerCart)
                QCOMPARE(line.value("Quantity", -1), 0);
        QCOMPARE(cents(lineOf(now, "p-burger")["TotalProductsPrice"]), qint64(1250));
        DO(checkSupervisorRequests());
    }
    if (pageShown() == 0)
        DO(openTable(serviceRoom, table));
    DO(toOrderLines());

    // The lamb chops are taken off: asked, refused, the PIN again.
    QVERIFY(backend.clearRequests());
    QVERIFY(screen.tap(QStringLiteral("selectModeToggle")));
    QQuickItem *lamb = nullptr;
    QVERIFY(screen.waitUntil([&] { return (lamb = rowOf(QStringLiteral("p-lamb-chops"))); }));
    QVERIFY(screen.tap(lamb));
    QVERIFY(screen.tap(QStringLiteral("actionsButton")));
    QVERIFY(screen.tap(QStringLiteral("actionDelete")));
    QVERIFY(screen.tap(QStringLiteral("deleteSentConfirm")));
    DO(supervisorPin(QStringLiteral("03_removal_refused")));
    QVERIFY2(screen.waitUntil([&] { return lineOf(openOrderOf(backend.state(), serviceTable), "p-lamb-chops").empty(); }, 10000),
             holding(backend, {serviceTable.c_str()}).constData());
    {
        const Json now = openOrderOf(backend.state(), serviceTable);
        bool cancelled = false;
        for (const Json &line : now.value("OrderProducts", Json::array()))
            cancelled = cancelled || (line.value("CartId", std::string()) == lambCart && line.value("Quantity", -1) == 0);
        QVERIFY(cancelled);
        DO(checkSupervisorRequests());
    }
    if (pageShown() == 0)
        DO(openTable(serviceRoom, table));
    DO(toOrderLines());
    DO(checkPageAgainstBackEnd());
    shoot(QStringLiteral("03_after_the_supervisor"));

    // The shift is Μαρία's again.
    DO(logOut());
    DO(logIn(QStringLiteral("1111")));
}

// The fault run of this part of the service: PLACE ITEMS at the free table V6 with the answer
// failing four ways. Each time the waiter is told, the lines wait unsent on the page and the
// back end holds none of them; a plain PLACE ITEMS afterwards places them once.
void WholeService::faults_placeItems()
{
    if (screen.find(QStringLiteral("key1")))
        DO(logIn(QStringLiteral("1111")));
    const std::string heldTable = serviceTable;
    const QString heldRoom = serviceRoom;
    serviceTable = "v-6";
    serviceRoom = QStringLiteral("tc-terrace");
    const auto restore = qScopeGuard([&] {
        network_access::setTransferTimeoutMs(60'000);
        serviceTable = heldTable;
        serviceRoom = heldRoom;
    });
    QVERIFY(isFree(tableIn(backend.state(), serviceTable)));
    DO(openTable(serviceRoom, QString::fromStdString(serviceTable)));
    DO(tapProduct(QStringLiteral("pc-starters"), QStringLiteral("p-dolmades")));
    if (!phone)
        QVERIFY(screen.waitUntil([&] { return rowOf(QStringLiteral("p-dolmades")); }));
    DO(tapProduct(QStringLiteral("pc-drinks"), QStringLiteral("p-tsipouro")));
    DO(toOrderLines());
    QVERIFY(unsentRowsAre(2));

    struct Fault {
        const char *shot;
        Json rule;
    };
    const std::vector<Fault> faults{
        {"F1_server_error", Json{{"Status", 500}, {"Body", Json{{"ErrorCode", "InternalError"}}}}},
        {"F1_time_out", Json{{"Silence", true}}},
        {"F1_connection_closed", Json{{"Drop", true}}},
        {"F1_malformed_answer", Json{{"Status", 200}, {"RawBody", "{\"Id\": \"o-"}}},
    };
    for (const Fault &fault : faults) {
        Json rule = fault.rule;
        rule["Path"] = "DineIn/Order";
        rule["Method"] = "POST";
        QVERIFY(backend.clearRequests());
        QVERIFY(backend.force(rule));
        // A silent back end is given up on after the request's time-out, shortened here.
        network_access::setTransferTimeoutMs(rule.contains("Silence") ? 1500 : 60'000);
        QVERIFY(screen.tap(QStringLiteral("placeItemsButton")));
        QQuickItem *notice = screen.waitFor(QStringLiteral("snackText"), 15000);
        if (!notice || notice->property("text").toString().isEmpty()) {
            shoot(QStringLiteral("failed_") + QLatin1String(fault.shot));
            QFAIL(qPrintable(QStringLiteral("the waiter is not told: ") + QLatin1String(fault.shot)));
        }
        shoot(QLatin1String(fault.shot));
        QVERIFY2(requestsTo(backend.requests(), "DineIn/Order").size() == 1, fault.shot);
        // Nothing on the back end, both lines still waiting to be sent.
        QVERIFY2(liveLines(openOrderOf(backend.state(), serviceTable)).empty(), holding(backend, {"v-6"}).constData());
        QVERIFY2(unsentRowsAre(2), fault.shot);
        QVERIFY(screen.find(QStringLiteral("placeItemsButton")));
        QVERIFY(screen.tap(QStringLiteral("snackClose")));
        QVERIFY(screen.waitUntil([&] { return !screen.find(QStringLiteral("snackText")); }));
    }
    network_access::setTransferTimeoutMs(60'000);

    // The wire is sound again: one PLACE ITEMS, one order of two lines.
    QVERIFY(backend.clearRequests());
    DO(placeItems(2));
    QCOMPARE(requestsTo(backend.requests(), "DineIn/Order").size(), size_t(1));
    const Json order = openOrderOf(backend.state(), serviceTable);
    QCOMPARE(order.value("OrderProducts", Json::array()).size(), size_t(2));
    QCOMPARE(lineOf(order, "p-dolmades").value("Quantity", 0), 1);
    QCOMPARE(lineOf(order, "p-tsipouro").value("Quantity", 0), 1);
    DO(checkPageAgainstBackEnd());
    shoot(QStringLiteral("F1_placed"));
}
