// Loading a catalogue of 5,000 products into the catalogue store and drawing the first product
// grid, against the floors of the same work: the same answer fetched over the same loopback
// without being read, the same JSON parsed by simdjson, and as many plain rectangles as the grid
// has tiles appearing in the grid's place. Also the peak and the retained memory of one load and
// draw, against the size of the catalogue's JSON.
//
// The catalogue: 50 categories of 100 products, every name and size in three languages (Greek
// and Latin names), two sizes, four extras and two qualifiers each. The page is the wide
// catalogue at 1280x800 (categories, products, the order column), offscreen, drawn by Qt Quick's
// basic loop on this thread; the loopback back end answers from a thread of its own.
//
//   catalogue/load         ProductCategoryViewModel.getProductCategories: request, answer reading,
//                          records, product directory and search index, to the store's end
//   catalogue/read         the catalogue service alone: the same request and answer read into
//                          records, nothing stored (the part of catalogue/load before the store)
//   baseline/fetch         the same GET of the same answer, read into memory, nothing decoded
//   baseline/parse         simdjson parsing the same answer into its document
//   catalogue/firstGrid    the tap on the first category to the frame showing its product tiles
//   rectangles/100         100 plain rectangles of the tile size appear in the product grid's place
//   catalogue/loadAndDraw  an emptied catalogue loaded, its categories drawn, the first category
//                          tapped and its products drawn: what a waiter waits for at the start
//
// After the runs it prints the ratios and the memory figures, measured in this run.
#include "app/store_registry.h"
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/service/product_categories_service.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include "median_reporter.h"
#include "resident_memory.h"
#include "offscreen_frames.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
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

constexpr int categoryCount = 50;
constexpr int productsPerCategory = 100;

Json texts(const std::string &el, const std::string &en)
{
    return Json::array({Json{{"Language", 1}, {"Text", el}, {"ShortDescription", "Σπιτική συνταγή"}},
                        Json{{"Language", 2}, {"Text", en}, {"ShortDescription", "House recipe"}},
                        Json{{"Language", 3}, {"Text", en + " (es)"}}});
}

QByteArray catalogueJson()
{
    static const char *greek[] = {"Καφές", "Σαλάτα", "Πίτσα", "Σουβλάκι", "Μπίρα", "Χυμός", "Τυρόπιτα", "Γλυκό"};
    static const char *latin[] = {"Coffee", "Salad", "Pizza", "Souvlaki", "Beer", "Juice", "Cheese pie", "Dessert"};
    Json categories = Json::array();
    int n = 0;
    for (int c = 0; c < categoryCount; ++c) {
        Json products = Json::array();
        for (int p = 0; p < productsPerCategory; ++p, ++n) {
            const std::string number = std::to_string(n);
            Json sizes = Json::array();
            for (int s = 0; s < 2; ++s)
                sizes.push_back({{"ProductSizeId", "ps-" + number + "-" + std::to_string(s)}, {"Price", 2.5 + s},
                                 {"SizeText", texts(s ? "Μεγάλο" : "Κανονικό", s ? "Large" : "Regular")}});
            Json modifiers = Json::array();
            for (int m = 0; m < 4; ++m)
                modifiers.push_back({{"Id", "m-" + std::to_string(m)}, {"Price", 0.5 * m},
                                     {"Text", texts("Έξτρα " + std::to_string(m), "Extra " + std::to_string(m))}});
            Json qualifiers = Json::array();
            for (int q = 0; q < 2; ++q)
                qualifiers.push_back({{"Id", "q-" + std::to_string(q)}, {"PriceFactor", 1.0 + q},
                                      {"Text", texts(q ? "Διπλό" : "Χωρίς", q ? "Double" : "Without")}});
            products.push_back({{"Id", "p-" + number},
                                {"Text", texts(std::string(greek[n % 8]) + " " + number, std::string(latin[n % 8]) + " " + number)},
                                {"Color", "#a64d79"},
                                {"HasModifiers", true},
                                {"HasWeight", false},
                                {"Sizes", sizes},
                                {"Modifiers", modifiers},
                                {"Qualifiers", qualifiers}});
        }
        categories.push_back({{"Id", "pc-" + std::to_string(c)}, {"Color", "#3c78d8"},
                              {"Text", texts("Κατηγορία " + std::to_string(c), "Category " + std::to_string(c))},
                              {"Products", products}});
    }
    return QByteArray::fromStdString(categories.dump());
}

// The wide catalogue and, over its product grid while `showRectangles` is on, a grid of plain
// rectangles placed and sized like the product grid.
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

    ProductCategoriesView {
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
            cacheBuffer: 0
            model: root.rectangles
            delegate: Rectangle {
                width: root.cell - 3
                height: root.cell - 3
                radius: 5
                color: "#3c78d8"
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
        m_body = catalogueJson();
        m_serverThread.start();
        m_serverContext.moveToThread(&m_serverThread);
        QMetaObject::invokeMethod(&m_serverContext, [this] {
            m_server = new ScriptedServer;
            m_server->listen();
            m_server->setHandler([this](const RecordedRequest &request) {
                m_server->clearRequests();
                return request.path == "/ProductCategory/GetAll" ? ScriptedResponse::json(200, m_body) : ScriptedResponse::empty(404);
            });
            m_baseUrl = m_server->baseUrl();
        }, Qt::BlockingQueuedConnection);
        auto &app = Locator::get<AppViewModel>();
        app.write_apiUrl(m_baseUrl);
        app.write_token(QStringLiteral("benchmark"));
        app.write_isAuth(true);
        app.write_isMobile(false);
        // Neither service: the order column stays empty and the page draws only the catalogue.
        app.write_mode(QStringLiteral("Delivery"));

        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(windowQml, QUrl(QStringLiteral("qrc:/benchmark/CatalogueWindow.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qFatal("the window does not load: %s", qPrintable(component.errorString()));
        m_window.resize(1280, 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        // The wide page loads the catalogue when it is made.
        waitFor([this] { return !store().productCategories().empty() && !store().isServiceRequestLoading(); });
        waitForFrame();

        // Lay the baseline over the product grid.
        chooseFirst();
        QQuickItem *grid = shownGrid();
        if (!grid)
            qFatal("no product grid on show");
        const QPointF at = grid->mapToScene(QPointF(0, 0));
        m_root->setProperty("gridRect", QRectF(at, QSizeF(grid->width(), grid->height())));
        m_root->setProperty("cell", grid->property("cellWidth"));
        std::printf("catalogue JSON %.1f MB; tile %.1f px, grid %.0fx%.0f at (%.0f, %.0f)\n", double(m_body.size()) / 1e6,
                    grid->property("cellWidth").toDouble() - 3, grid->width(), grid->height(), at.x(), at.y());
        unchoose();
    }

    ~Scene()
    {
        QMetaObject::invokeMethod(&m_serverContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_serverThread.quit();
        m_serverThread.wait();
    }

    ProductCategoryViewModel &store() { return Locator::get<ProductCategoryViewModel>(); }
    QQuickItem &root() { return *m_root; }
    const QByteArray &body() const { return m_body; }
    QString url() const { return m_baseUrl + QStringLiteral("/ProductCategory/GetAll?lng=1"); }
    QNetworkAccessManager &network() { return m_network; }

    // Spins until `done` holds (5 s at most).
    template <class Done>
    bool waitFor(Done done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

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

    QQuickItem *shownGrid()
    {
        for (QQuickItem *item : m_root->findChildren<QQuickItem *>(QStringLiteral("productGrid")))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    // The tap on the first category tile, to the drawn frame with its products.
    bool chooseFirst()
    {
        startDetached(store().setSelectedProductCategory(QStringLiteral("pc-0")));
        Locator::get<TableCategoryViewModel>().setSelectedCategoryColor(QStringLiteral("#3c78d8"));
        return waitForFrame() && shownGrid() != nullptr;
    }

    // No category chosen (after the choice's pulse), drawn.
    void unchoose()
    {
        waitFor([this] { return !store().updateProductList(); });
        store().write_selectedProductCategory(std::nullopt);
        m_root->setProperty("rectangles", 0);
        waitForFrame();
    }

    // The catalogue as the page meets it before the first load: nothing loaded, the busy
    // indicator drawn.
    void empty()
    {
        unchoose();
        store().write_productCategories({});
        store().write_productList(std::nullopt);
        store().write_selectedProductCategoryProducts(std::nullopt);
        waitForFrame();
    }

    bool load()
    {
        auto task = store().getProductCategories();
        waitFor([&] { return task.isReady(); });
        return task.isReady() && store().productList() && store().productList()->size() == categoryCount * productsPerCategory;
    }

private:
    TestEnvironment m_environment;
    QByteArray m_body;
    QString m_baseUrl;
    QThread m_serverThread;
    QObject m_serverContext;
    ScriptedServer *m_server = nullptr;
    QNetworkAccessManager m_network;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

Scene *scene = nullptr;

double seconds(qint64 ns) { return double(ns) / 1e9; }

void load(benchmark::State &state)
{
    for (auto _ : state) {
        scene->root().setProperty("showRectangles", false);
        scene->empty();
        QElapsedTimer timer;
        timer.start();
        if (!scene->load())
            state.SkipWithError("the catalogue did not load");
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
}

void read(benchmark::State &state)
{
    ProductCategoriesService service;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto task = service.fetchAllProductCategories(1);
        scene->waitFor([&] { return task.isReady(); });
        const std::vector<ProductCategoryModel> categories = QCoro::waitFor(std::move(task));
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
        if (categories.size() != categoryCount)
            state.SkipWithError("the catalogue was not read");
    }
}

void fetch(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QNetworkRequest request{QUrl(scene->url())};
        request.setRawHeader("Authorization", "Bearer benchmark");
        std::unique_ptr<QNetworkReply> reply(scene->network().get(request));
        scene->waitFor([&] { return reply->isFinished(); });
        const QByteArray read = reply->readAll();
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
        if (read.size() != scene->body().size())
            state.SkipWithError("the answer did not arrive whole");
    }
}

void parse(benchmark::State &state)
{
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(scene->body().constData(), size_t(scene->body().size()));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        simdjson::dom::element document;
        if (parser.parse(padded).get(document) != simdjson::SUCCESS)
            state.SkipWithError("the JSON does not parse");
        benchmark::DoNotOptimize(document);
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
}

void firstGrid(benchmark::State &state)
{
    scene->root().setProperty("showRectangles", false);
    for (auto _ : state) {
        scene->unchoose();
        QElapsedTimer timer;
        timer.start();
        if (!scene->chooseFirst())
            state.SkipWithError("no product grid drawn");
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
    scene->unchoose();
}

void rectangles(benchmark::State &state)
{
    for (auto _ : state) {
        scene->root().setProperty("showRectangles", true);
        scene->root().setProperty("rectangles", 0);
        scene->waitForFrame();
        QElapsedTimer timer;
        timer.start();
        scene->root().setProperty("rectangles", productsPerCategory);
        if (!scene->waitForFrame())
            state.SkipWithError("no frame");
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
    scene->root().setProperty("showRectangles", false);
    scene->root().setProperty("rectangles", 0);
}

void loadAndDraw(benchmark::State &state)
{
    scene->root().setProperty("showRectangles", false);
    for (auto _ : state) {
        scene->empty();
        QElapsedTimer timer;
        timer.start();
        if (!scene->load() || !scene->waitForFrame() || !scene->chooseFirst())
            state.SkipWithError("the catalogue was not loaded and drawn");
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
    scene->unchoose();
}

// One fresh load and first grid, for its memory: the peak above what the page held before it,
// and what stays after it.
void measureMemory()
{
    scene->empty();
    // What an emptied catalogue leaves to the allocator is reused by the load, as at start-up.
    const long before = statusKb("VmRSS:");
    const bool peakReset = resetPeak();
    if (!scene->load() || !scene->waitForFrame() || !scene->chooseFirst())
        qFatal("the catalogue was not loaded and drawn");
    const long peak = statusKb("VmHWM:");
    const long after = statusKb("VmRSS:");
    const double json = double(scene->body().size()) / 1024.0;
    std::printf("memory of one load and first grid (JSON %.0f KiB): peak %+.0f KiB (%.2fx the JSON)%s, "
                "retained %+.0f KiB (%.2fx the JSON)\n",
                json, double(peak - before), double(peak - before) / json, peakReset ? "" : " [peak not reset: whole run]",
                double(after - before), double(after - before) / json);
    scene->unchoose();
}

// The ratios of this run, after its table.
class RatioReporter : public MedianReporter {
public:
    void printRatios() const
    {
        const auto ratio = [this](const char *ours, const char *baseline) {
            const auto a = time(ours);
            const auto b = time(baseline);
            if (!a || !b)
                return;
            std::printf("%-32s / %-28s = %6.2f   (%.2f ms against %.2f ms)\n", ours, baseline, *a / *b,
                        *a, *b);
        };
        ratio("catalogue/load/manual_time", "baseline/fetch/manual_time");
        ratio("catalogue/load/manual_time", "baseline/parse/manual_time");
        ratio("catalogue/read/manual_time", "baseline/parse/manual_time");
        ratio("catalogue/firstGrid/manual_time", "rectangles/100/manual_time");
        ratio("catalogue/loadAndDraw/manual_time", "baseline/fetch/manual_time");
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
    measureMemory();

    benchmark::RegisterBenchmark("catalogue/load", load)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("catalogue/read", read)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("baseline/fetch", fetch)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("baseline/parse", parse)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("catalogue/firstGrid", firstGrid)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rectangles", rectangles)->Arg(productsPerCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("catalogue/loadAndDraw", loadAndDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    delete scene;
    return 0;
}
