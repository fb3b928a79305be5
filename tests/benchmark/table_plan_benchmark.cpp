// How long the table plan takes from a tap on a category to the drawn grid of its tables, against
// the same window drawing as many plain rectangles of the same size in the same place.
//
// The plan: 20 categories of 15 tables (300 tables), two in three in use with an order, course and
// amount, one in five under a temporary name. The window is 1280x800 (the three-panel layout),
// offscreen, rendered by Qt Quick's basic loop so that every frame is drawn on this thread; the
// loopback back end answers from a thread of its own.
//
//   tablePlan/categoryTap        the tile's action (TableCategoryViewModel.setSelectedTableCategory)
//                                answered at once by a loopback server, to the frame showing the 15
//                                cards: request, answer reading, store writes, cards, frame
//   tablePlan/categoryAnswer     the same, counted from the answer's arrival in the store (the
//                                part the screen does; the rest of the tap is the round trip,
//                                during which the plan draws its busy indicator), to the first
//                                frame drawn after it
//   rectangles/15                15 plain rectangles of the card size appear in the same window
//   tablePlan/all300             a search that matches every table: 300 cards (as many as fit on
//                                screen are made), to the frame
//   rectangles/300               300 plain rectangles of the card size, to the frame
//
// After the runs it prints the ratios of each plan figure to its rectangles, measured in this run.
#include "app/store_registry.h"
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include "median_reporter.h"
#include "offscreen_frames.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

namespace {

constexpr int categoryCount = 20;
constexpr int tablesPerCategory = 15;

Json texts(const std::string &name) { return Json::array({Json{{"Language", 1}, {"Text", name}}}); }

Json category(int c)
{
    Json tables = Json::array();
    for (int t = 0; t < tablesPerCategory; ++t) {
        const int n = c * tablesPerCategory + t;
        Json table{{"Id", "table-" + std::to_string(n)},
                   {"TableCategoryId", "room-" + std::to_string(c)},
                   {"Text", texts("T" + std::to_string(n + 1))},
                   {"Color", c % 2 ? "#2e9e6b" : "#90caf9"},
                   {"TableStatus", n % 3 == 0 ? 1 : 2}};
        if (n % 3 != 0) {
            table["DTStampOrderCreated"] = "2025-03-13T10:55:00";
            table["DineInOrder"] = Json{{"Id", "order-" + std::to_string(n)},
                                        {"TotalPrice", 42.5},
                                        {"RemainingPrice", n % 2 ? 12.0 : 0.0},
                                        {"DineInData", {{"TableId", "table-" + std::to_string(n)}, {"PlateOrderNumber", 2}}}};
        }
        if (n % 5 == 0)
            table["TempText"] = "Party " + std::to_string(n);
        tables.push_back(table);
    }
    return Json{{"Id", "room-" + std::to_string(c)}, {"Text", texts("Room " + std::to_string(c + 1))},
                {"Color", "#3d76da"}, {"Tables", tables}};
}

// The plan and, on top of it while `baseline` is on, a grid of plain rectangles placed and sized
// like the plan's table grid.
const char *windowQml = R"(
import QtQuick
import Pellory

Item {
    id: root
    width: 1280
    height: 800

    property bool showRectangles: false
    property int rectangles: 0
    property rect gridRect
    property real cell: 0
    property int cacheBuffer: 0

    TableCategoriesView {
        anchors.fill: parent
        visible: !root.showRectangles
    }

    Rectangle {
        anchors.fill: parent
        visible: root.showRectangles
        color: "#F5F5F5"

        GridView {
            x: root.gridRect.x
            y: root.gridRect.y
            width: root.gridRect.width
            height: root.gridRect.height
            clip: true
            cellWidth: root.cell
            cellHeight: root.cell
            cacheBuffer: root.cacheBuffer
            model: root.rectangles
            delegate: Rectangle {
                width: root.cell - 3
                height: root.cell - 3
                color: "#2e9e6b"
            }
        }
    }
}
)";

class Scene {
public:
    Scene()
    {
        StoreRegistry::setup();
        app_fonts::load();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        for (int c = 0; c < categoryCount; ++c)
            m_answers[QByteArray("/TableCategory/GetById/room-") + QByteArray::number(c)] = category(c);
        // The back end answers from a thread of its own, as a remote one would: its work is not
        // the client's.
        m_serverThread.start();
        m_serverContext.moveToThread(&m_serverThread);
        QString baseUrl;
        QMetaObject::invokeMethod(&m_serverContext, [this, &baseUrl] {
            m_server = new ScriptedServer;
            m_server->listen();
            m_server->setHandler([this](const RecordedRequest &request) {
                const auto answer = m_answers.find(request.path);
                return answer == m_answers.end() ? ScriptedResponse::empty(404) : ScriptedResponse::json(200, answer->second);
            });
            baseUrl = m_server->baseUrl();
        }, Qt::BlockingQueuedConnection);
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(baseUrl);
        app.write_token(QStringLiteral("benchmark"));
        app.write_isAuth(true);
        Json plan = Json::array();
        for (int c = 0; c < categoryCount; ++c)
            plan.push_back(category(c));
        auto categories = record::readList<TableCategoryModel>(plan);
        Q_ASSERT(categories);
        store().write_tableCategories(*categories);

        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(windowQml, QUrl(QStringLiteral("qrc:/benchmark/TablePlanWindow.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qFatal("the window does not load: %s", qPrintable(component.errorString()));
        m_window.resize(1280, 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        waitForFrame();

        // Lay the baseline over the plan's table grid.
        startDetached(store().setSelectedTableCategory(QStringLiteral("room-0")));
        waitUntilLoaded();
        waitForFrame();
        QQuickItem *grid = nullptr;
        for (QQuickItem *item : m_root->findChildren<QQuickItem *>(QStringLiteral("tableGrid")))
            if (item->isVisible())
                grid = item;
        if (!grid)
            qFatal("no table grid on show");
        const QPointF at = grid->mapToScene(QPointF(0, 0));
        m_root->setProperty("gridRect", QRectF(at, QSizeF(grid->width(), grid->height())));
        m_root->setProperty("cell", grid->property("cellWidth"));
        m_root->setProperty("cacheBuffer", grid->property("cacheBuffer"));
        std::printf("card %.1f px, grid %.0fx%.0f at (%.0f, %.0f)\n", grid->property("cellWidth").toDouble() - 3,
                    grid->width(), grid->height(), at.x(), at.y());
        clear();
    }

    ~Scene()
    {
        QMetaObject::invokeMethod(&m_serverContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_serverThread.quit();
        m_serverThread.wait();
    }

    TableCategoryViewModel &store() { return Locator::get<TableCategoryViewModel>(); }
    QQuickItem &root() { return *m_root; }
    QQuickWindow &window() { return m_window; }

    // Spins until the next frame has been drawn.
    bool waitForFrame()
    {
        QEventLoop loop;
        bool swapped = false;
        const auto connection = QObject::connect(&m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            swapped = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        m_window.requestUpdate();
        loop.exec();
        QObject::disconnect(connection);
        return swapped;
    }

    // Spins until the store has the tables; `loaded`, when given, takes the time of that moment
    // on `timer` (the loop may go on to draw a frame before it returns).
    void waitUntilLoaded(const QElapsedTimer *timer = nullptr, qint64 *loaded = nullptr)
    {
        QEventLoop loop;
        const auto connection = QObject::connect(&store(), &TableCategoryViewModel::loadingTablesChanged, &loop, [&] {
            if (store().loadingTables())
                return;
            if (timer && loaded)
                *loaded = timer->nsecsElapsed();
            loop.quit();
        });
        if (store().loadingTables())
            loop.exec();
        QObject::disconnect(connection);
    }

    // Nothing chosen, no search, no rectangles; drawn.
    void clear()
    {
        store().tableSearch(QString());
        store().resetTableView(false);
        m_root->setProperty("rectangles", 0);
        waitForFrame();
    }

    QString nextCategory() { return QStringLiteral("room-%1").arg(m_next++ % categoryCount); }

private:
    TestEnvironment m_environment;
    std::map<QByteArray, Json> m_answers;
    QThread m_serverThread;
    QObject m_serverContext;
    ScriptedServer *m_server = nullptr;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    int m_next = 1;
};

Scene *scene = nullptr;

double seconds(qint64 ns) { return double(ns) / 1e9; }

void categoryTap(benchmark::State &state, bool fromAnswer)
{
    for (auto _ : state) {
        scene->root().setProperty("showRectangles", false);
        scene->clear();
        QElapsedTimer timer;
        timer.start();
        // The first frame drawn once the tables are in, which may come before the wait for the
        // tables has returned.
        qint64 answered = -1;
        qint64 drawn = -1;
        const auto frames = QObject::connect(&scene->window(), &QQuickWindow::frameSwapped, &scene->window(), [&] {
            if (answered >= 0 && drawn < 0)
                drawn = timer.nsecsElapsed();
        });
        startDetached(scene->store().setSelectedTableCategory(scene->nextCategory()));
        scene->waitUntilLoaded(&timer, &answered);
        if (drawn < 0 && !scene->waitForFrame())
            state.SkipWithError("no frame");
        QObject::disconnect(frames);
        if (scene->store().shownTables()->count() != tablesPerCategory)
            state.SkipWithError("the category's tables are not shown");
        state.SetIterationTime(seconds(fromAnswer ? drawn - answered : drawn));
    }
}

void allTables(benchmark::State &state)
{
    for (auto _ : state) {
        scene->root().setProperty("showRectangles", false);
        scene->clear();
        QElapsedTimer timer;
        timer.start();
        scene->store().tableSearch(QStringLiteral("t"));
        if (!scene->waitForFrame())
            state.SkipWithError("no frame");
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
        if (scene->store().shownTables()->count() != categoryCount * tablesPerCategory)
            state.SkipWithError("the search does not show every table");
    }
}

void rectangles(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        scene->root().setProperty("showRectangles", true);
        scene->clear();
        QElapsedTimer timer;
        timer.start();
        scene->root().setProperty("rectangles", count);
        if (!scene->waitForFrame())
            state.SkipWithError("no frame");
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
}

// The ratios of this run, after its table.
class RatioReporter : public MedianReporter {
public:
    void printRatios() const
    {
        const auto ratio = [this](const char *plan, const char *baseline, const char *target) {
            const auto a = time(plan);
            const auto b = time(baseline);
            if (!a || !b)
                return;
            std::printf("%-24s / %-16s = %.2f   (%.2f ms against %.2f ms; %s)\n", plan, baseline, *a / *b, *a, *b, target);
        };
        ratio("tablePlan/categoryTap/manual_time", "rectangles/15/manual_time", "within one 16 ms frame");
        ratio("tablePlan/categoryAnswer/manual_time", "rectangles/15/manual_time", "within one 16 ms frame");
        ratio("tablePlan/categoryTap/manual_time", "rectangles/300/manual_time", "within one 16 ms frame");
        ratio("tablePlan/all300/manual_time", "rectangles/300/manual_time", "at most 8.00, goal 3.00");
    }
};

} // namespace

int main(int argc, char **argv)
{
    drawFramesOffscreen();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    scene = new Scene;

    benchmark::RegisterBenchmark("tablePlan/categoryTap", categoryTap, false)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tablePlan/categoryAnswer", categoryTap, true)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rectangles", rectangles)->Arg(tablesPerCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tablePlan/all300", allTables)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rectangles", rectangles)->Arg(categoryCount * tablesPerCategory)->UseManualTime()->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    delete scene;
    return 0;
}
