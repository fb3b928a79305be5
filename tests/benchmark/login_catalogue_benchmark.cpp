// The client's own share of loading a large catalogue, against the sample back end holding the
// shipped seed with its catalogue grown to N products (--products N, default 5,000; a list such as
// --products 5000,20000 runs each size in turn). Greek, English and Spanish names, three sizes,
// six modifiers and four qualifiers each, as a big restaurant's menu.
//
// Each timed load (catalogue/N/store) takes two figures from the answer's last byte reaching the
// client (handed to its socket by a relay on a thread of its own, last_byte_relay.h, so that a
// client busy reading the answer as it comes cannot put it later): to the whole catalogue in its
// store (records, directory), the benchmark's own time, and to the first frame that shows category
// tiles, drawn offscreen at 1280x800 on the wide catalogue page, which asks for the catalogue
// itself when it is made, as after a login. Both are set against simdjson's bare DOM parse of the
// very bytes of that answer (its parser kept between parses), timed just before and just after
// each load: on a machine shared with other work the parse alone takes from 75 to 200 ms from one
// second to the next, and a parse timed in runs of its own (simdjson/N/parse, printed too) can
// fall in a quiet moment while the loads did not. The figures are the medians of the loads'
// ratios, with the lowest and highest.
// Before the runs of each size it measures one load as a login makes it: the peak of resident
// memory while loading and what stays resident after it, above what the process held before,
// against the answer's size. During that load the relay passes the answer on as a wire would,
// holding little of it itself (what it held would count as the client's). It ends with one line
// per size:
//   20000 products: client share 5.2x simdjson's parse, first tile 5.3x, peak 1.3x the answer, kept 1.1x the answer
// PELLORY_EACH_LOAD=1 prints every timed load.
#include "app/store_registry.h"
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/network/api_client.h"
#include "core/network/network_access.h"
#include "core/network/request_url.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "last_byte_relay.h"
#include "median_reporter.h"
#include "resident_memory.h"
#include "memory_detail.h"
#include "offscreen_frames.h"
#include "support/sample_backend.h"
#include "support/store_peer.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

namespace {

Json texts(const std::string &el, const std::string &en, const std::string &es)
{
    return Json{{"el", el}, {"en", en}, {"es", es}};
}

// The shipped seed with categories of 100 generated products added until it holds `productCount`.
std::optional<QByteArray> grownSeed(int productCount)
{
    QFile file(QStringLiteral(PELLORY_SAMPLE_SEED));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto seed = json::parse(file.readAll());
    if (!seed || !seed->contains("ProductCategories"))
        return std::nullopt;
    Json &categories = (*seed)["ProductCategories"];
    int products = 0;
    for (const auto &category : categories)
        products += int(category.value("Products", Json::array()).size());
    std::vector<std::string> modifiers, qualifiers;
    for (auto it = (*seed)["Modifiers"].begin(); it != (*seed)["Modifiers"].end(); ++it)
        modifiers.push_back(it.key());
    for (auto it = (*seed)["Qualifiers"].begin(); it != (*seed)["Qualifiers"].end(); ++it)
        qualifiers.push_back(it.key());
    const char *sizeNames[][3] = {{"Μικρό", "Small", "Pequeño"}, {"Κανονικό", "Regular", "Normal"}, {"Μεγάλο", "Large", "Grande"}};
    for (int c = 0; products < productCount; ++c) {
        const std::string n = std::to_string(c);
        Json list = Json::array();
        for (int p = 0; p < 100 && products < productCount; ++p, ++products) {
            const std::string id = "p-gen-" + std::to_string(products);
            const std::string number = std::to_string(products);
            Json sizes = Json::array();
            for (int s = 0; s < 3; ++s) {
                sizes.push_back({{"Id", "ps-gen-" + std::to_string(products * 3 + s)},
                                 {"Text", texts(sizeNames[s][0], sizeNames[s][1], sizeNames[s][2])},
                                 {"Price", 3.5 + s}, {"Prices", {{"ot-takeaway", 3.0 + s}}}});
            }
            Json productModifiers = Json::array(), productQualifiers = Json::array();
            for (std::size_t m = 0; m < 6 && m < modifiers.size(); ++m)
                productModifiers.push_back(modifiers[(std::size_t(products) + m) % modifiers.size()]);
            for (std::size_t q = 0; q < 4 && q < qualifiers.size(); ++q)
                productQualifiers.push_back(qualifiers[(std::size_t(products) + q) % qualifiers.size()]);
            list.push_back({{"Id", id},
                            {"Text", texts("Πιάτο ημέρας " + number, "Dish of the day " + number, "Plato del día " + number)},
                            {"Description", {{"el", "Σπιτική συνταγή με φρέσκα υλικά"}, {"en", "House recipe with fresh produce"}}},
                            {"Allergens", {{"el", "Γάλα, γλουτένη"}, {"en", "Milk, gluten"}}},
                            {"Sizes", sizes},
                            {"Modifiers", productModifiers},
                            {"Qualifiers", productQualifiers}});
        }
        categories.push_back({{"Id", "pc-gen-" + n}, {"Color", "#6aa84f"}, {"SortOrder", 100 + c},
                              {"Text", texts("Κατηγορία " + n, "Category " + n, "Categoría " + n)}, {"Products", list}});
    }
    return json::dump(*seed);
}

// The wide catalogue page, as the main screen shows it after a login.
const char *windowQml = R"(
import QtQuick
import Pellory

ProductCategoriesView {
    width: 1280
    height: 800
}
)";

// Notes when the UI thread hears of the last byte of a catalogue reply of the shared network
// manager (the manager is the parent of every reply it makes, so a new child is a new reply):
// later than it came whenever that thread is busy, so it only tells how much later.
class LastByteClock : public QObject {
public:
    LastByteClock()
    {
        m_clock.start();
        network_access::shared().installEventFilter(this);
    }
    ~LastByteClock() override { network_access::shared().removeEventFilter(this); }

    void forget() { m_lastByte = -1; }
    // Whether the UI thread has heard of any byte of a catalogue reply.
    bool heardAnyByte() const { return m_heardAnyByte; }
    // Nanoseconds on clock() at the last download progress of a catalogue reply; -1 before it.
    qint64 lastByte() const { return m_lastByte; }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    const QElapsedTimer &clock() const { return m_clock; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == &network_access::shared()) {
            // The reply is still being constructed: connect once it is whole.
            QPointer<QObject> child = static_cast<QChildEvent *>(event)->child();
            QTimer::singleShot(0, this, [this, child] {
                auto *reply = qobject_cast<QNetworkReply *>(child.data());
                if (!reply || !reply->url().path().endsWith(QLatin1String("ProductCategory/GetAll")))
                    return;
                connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
                    m_heardAnyByte = m_heardAnyByte || received > 0;
                    if (received > 0 && (total < 0 || received == total))
                        m_lastByte = m_clock.nsecsElapsed();
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_lastByte = -1;
    bool m_heardAnyByte = false;
};

// One size: its back end, the page, and the bytes of its catalogue's answer.
class Scene {
public:
    explicit Scene(int products) : m_products(products) {}

    bool start()
    {
        const auto seed = grownSeed(m_products);
        const QString seedFile = m_folder.filePath(QStringLiteral("seed.json"));
        QFile out(seedFile);
        if (!seed || !out.open(QIODevice::WriteOnly) || out.write(*seed) != seed->size()) {
            std::fprintf(stderr, "cannot write the grown seed to %s\n", qPrintable(seedFile));
            return false;
        }
        out.close();
        if (!m_backend.start({QStringLiteral("--seed"), seedFile}, false)) {
            std::fprintf(stderr, "the sample back end did not start: %s\n", qPrintable(m_backend.startError()));
            return false;
        }
        if (!m_relay.start(m_backend.baseUrl())) {
            std::fprintf(stderr, "the relay does not listen\n");
            return false;
        }
        // The load whose memory is measured is the one the page starts when it is made; what the
        // relay would hold of its answer is not the client's.
        m_relay.relayAsWire(true);
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        if (!logInThroughAppStore(m_relay.baseUrl(), QStringLiteral("1111")))
            return false;
        auto &app = Locator::get<AppViewModel>();
        app.write_isMobile(false);
        // Neither service: the page's order column stays empty and only the catalogue is drawn.
        app.write_mode(QStringLiteral("Delivery"));

        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(windowQml, QUrl(QStringLiteral("qrc:/benchmark/LoginCatalogue.qml")));
        m_page.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_page) {
            std::fprintf(stderr, "the page does not load: %s\n", qPrintable(component.errorString()));
            return false;
        }
        m_window.resize(1280, 800);
        m_page->setParentItem(m_window.contentItem());
        m_window.show();
        return waitForFrame();
    }

    // The answer's bytes, fetched once after the memory was measured.
    bool fetchAnswer()
    {
        const auto &app = Locator::get<AppViewModel>();
        const auto url = requestUrl(m_relay.baseUrl(), QStringLiteral("ProductCategory/GetAll"), app.defaultLanguageId(1));
        const auto authorization = authorizationHeader(app.token(), std::nullopt);
        if (!url || !authorization)
            return false;
        QNetworkRequest request(*url);
        network_access::applyRequestDefaults(request);
        request.setRawHeader(QByteArrayLiteral("Authorization"), *authorization);
        std::unique_ptr<QNetworkReply> reply(network_access::send(request, QByteArrayLiteral("GET"), QByteArray()));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            return false;
        const QByteArray bytes = reply->readAll();
        m_answer = std::make_unique<simdjson::padded_string>(bytes.constData(), std::size_t(bytes.size()));
        return !bytes.isEmpty();
    }

    int products() const { return m_products; }
    const simdjson::padded_string &answer() const { return *m_answer; }
    ProductCategoryViewModel &store() { return Locator::get<ProductCategoryViewModel>(); }

    // Spins until the next frame has been drawn; `swappedAt`, when given, is when (on the clock).
    bool waitForFrame(qint64 *swappedAt = nullptr)
    {
        QEventLoop loop;
        bool swapped = false;
        const auto connection = QObject::connect(&m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            swapped = true;
            if (swappedAt)
                *swappedAt = m_clock.now();
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        m_window.update();
        loop.exec();
        QObject::disconnect(connection);
        return swapped;
    }

    void relayAsWire(bool asWire) { m_relay.relayAsWire(asWire); }
    bool answerBegun() const { return m_clock.heardAnyByte(); }
    bool tilesShown() const { return shows(m_page.get(), QStringLiteral("categoryTile")); }

    // Whether a visible item named `name` stands in the visual tree under `item`.
    static bool shows(QQuickItem *item, const QString &name)
    {
        if (!item->isVisible())
            return false;
        if (item->objectName() == name)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) { return shows(child, name); });
    }

    // The page as before a login's load: no catalogue held, the busy indicator drawn.
    void empty()
    {
        store().write_selectedProductCategory(std::nullopt);
        store().write_selectedProductCategoryProducts(std::nullopt);
        store().write_searchResults(std::nullopt);
        store().write_productCategories({});
        store().write_productList(std::nullopt);
        store().markCatalogueOutdated();
        waitForFrame();
        waitForFrame();
    }

    struct Times {
        qint64 store = -1;      // last byte to the catalogue in the store, ns
        qint64 firstTile = -1;  // last byte to the first frame with category tiles, ns
        qint64 arrival = -1;    // first byte to last byte, ns
        qint64 heardLate = -1;  // last byte to the UI thread hearing of it, ns
        qint64 parse = -1;      // simdjson's parse of the same bytes just before and after the load (mean), ns
    };

    // A login's load: the store asked for the catalogue, the page follows it to its first tiles.
    Times load()
    {
        Times times;
        m_clock.forget();
        qint64 drawn = -1;
        const auto connection = QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [&] {
            if (drawn < 0 && tilesShown())
                drawn = m_clock.now();
        });
        // The store's last write of a load is its directory: the whole catalogue is in.
        qint64 stored = -1;
        const auto storing = QObject::connect(&store(), &ProductCategoryViewModel::productListChanged, &m_window, [&] {
            if (stored < 0 && store().productList())
                stored = m_clock.now();
        });
        auto task = store().getProductCategories();
        // Waits as the application's own loop does, woken by the reply, not spinning beside it.
        bool late = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
        limit.start(120000);
        while (!task.isReady() && !late)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QObject::disconnect(storing);
        // The frames the page asks for itself, then more until one shows the tiles.
        while (drawn < 0 && !late) {
            m_window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        QObject::disconnect(connection);
        if (!task.isReady() || !store().productList() || store().productList()->size() < std::size_t(m_products)) {
            std::fprintf(stderr, "the catalogue did not load whole\n");
            return times;
        }
        const qint64 lastByte = m_relay.lastByte();
        if (lastByte < 0 || m_clock.lastByte() < 0 || stored < 0 || drawn < 0) {
            std::fprintf(stderr, "no last byte (%lld) or no tile drawn (%lld)\n", lastByte, drawn);
            return times;
        }
        // Anything sent after the catalogue's answer would move the relay's last byte past it.
        if (lastByte > m_clock.lastByte() || lastByte > stored) {
            std::fprintf(stderr, "the relay's last byte is not the catalogue's\n");
            return times;
        }
        times.store = stored - lastByte;
        times.firstTile = drawn - lastByte;
        times.arrival = lastByte - m_relay.firstByte();
        times.heardLate = m_clock.lastByte() - lastByte;
        return times;
    }

private:
    int m_products;
    QTemporaryDir m_folder;
    SampleBackend m_backend;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_page;
    std::unique_ptr<simdjson::padded_string> m_answer;
    LastByteClock m_clock;
    LastByteRelay m_relay{m_clock.clock()};
};

Scene *scene = nullptr;

// One load as a login makes it, before any timed run: the resident memory's peak while loading
// and what stays after it, above what the process held before. It is the load the page asked for
// when it was made, whose answer the back end is still writing: nothing of it has come yet (else
// it is not measured). PELLORY_MEMORY_DETAIL=1 prints where the memory lies (the main heap, other
// anonymous mappings such as other threads' heaps, files), PELLORY_MALLOC_INFO=1 the allocator's
// own account too.
bool measureMemory(long &peakKb, long &keptKb)
{
    scene->empty();
    malloc_trim(0);
    const bool detail = qEnvironmentVariableIsSet("PELLORY_MEMORY_DETAIL");
    const MemoryDetail start = detail ? memoryDetail() : MemoryDetail{};
    const long before = statusKb("VmRSS:");
    if (scene->answerBegun()) {
        std::fprintf(stderr, "the answer began to come before the memory was measured\n");
        return false;
    }
    if (!resetPeak() || before < 0 || scene->load().firstTile < 0)
        return false;
    if (detail)
        printMemoryDetail("loaded", start, memoryDetail());
    // What the load let go (the reply, the parsed answer) goes back once the events are done.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    peakKb = statusKb("VmHWM:") - before;
    keptKb = statusKb("VmRSS:") - before;
    if (detail)
        printMemoryDetail("kept", start, memoryDetail());
    if (qEnvironmentVariableIsSet("PELLORY_MALLOC_INFO"))
        malloc_info(0, stderr);
    return true;
}

double seconds(qint64 ns) { return double(ns) / 1e9; }

// simdjson's parse of the answer, timed on its own (just before and just after each load): a
// parser kept between parses, so only the parse is timed. -1 when it fails.
qint64 parseOnce()
{
    static simdjson::dom::parser parser;
    static const simdjson::padded_string *warmed = nullptr;
    simdjson::dom::element document;
    if (warmed != &scene->answer()) {
        if (parser.parse(scene->answer()).get(document) != simdjson::SUCCESS)
            return -1;
        warmed = &scene->answer();
    }
    QElapsedTimer timer;
    timer.start();
    if (parser.parse(scene->answer()).get(document) != simdjson::SUCCESS)
        return -1;
    benchmark::DoNotOptimize(document);
    return timer.nsecsElapsed();
}

// Both figures of every timed load, in order; the benchmark's own time is the store's.
std::vector<Scene::Times> loads;

void timeLoads(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        scene->empty();
        const qint64 parseBefore = parseOnce();
        state.ResumeTiming();
        Scene::Times times = scene->load();
        if (times.store < 0 || times.firstTile < 0) {
            state.SkipWithError("the catalogue was not loaded and drawn");
            break;
        }
        state.PauseTiming();
        const qint64 parseAfter = parseOnce();
        times.parse = parseBefore > 0 && parseAfter > 0 ? (parseBefore + parseAfter) / 2 : -1;
        state.ResumeTiming();
        loads.push_back(times);
        state.SetIterationTime(seconds(times.store));
    }
}

// The median of one figure over the timed loads, in milliseconds.
std::optional<double> medianMs(qint64 Scene::Times::*figure)
{
    if (loads.empty())
        return std::nullopt;
    std::vector<qint64> values;
    for (const Scene::Times &times : loads)
        values.push_back(times.*figure);
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double middle = n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2.0;
    return middle / 1e6;
}

// Each timed load against the parses timed just before and after it: the median ratio, and the
// lowest and highest. The load and its parses meet the machine in the same state, which a busy
// machine changes from second to second.
struct PairedRatios {
    double median = 0, lowest = 0, highest = 0;
};

std::optional<PairedRatios> pairedRatios(qint64 Scene::Times::*figure)
{
    std::vector<double> ratios;
    for (const Scene::Times &times : loads) {
        if (times.parse > 0)
            ratios.push_back(double(times.*figure) / double(times.parse));
    }
    if (ratios.empty())
        return std::nullopt;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double middle = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2.0;
    return PairedRatios{middle, ratios.front(), ratios.back()};
}

void parse(benchmark::State &state)
{
    // Its buffers made before the runs: the floor is the parse alone.
    simdjson::dom::parser parser;
    if (simdjson::dom::element warm; parser.parse(scene->answer()).get(warm) != simdjson::SUCCESS) {
        state.SkipWithError("the answer does not parse");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        simdjson::dom::element document;
        if (parser.parse(scene->answer()).get(document) != simdjson::SUCCESS) {
            state.SkipWithError("the answer does not parse");
            break;
        }
        benchmark::DoNotOptimize(document);
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(scene->answer().size()));
}

struct Summary {
    int products = 0;
    double answerMb = 0;
    std::optional<double> store, firstTile, parse, parseBeside, arrival, heardLate;
    double peak = 0, kept = 0;
    std::string loads;  // how many timed loads the medians are of
    std::optional<PairedRatios> storePaired, firstTilePaired;
};

// "--products 5000,20000" (or "--products=..."), taken out of the arguments.
std::vector<int> takeSizes(int &argc, char **argv)
{
    std::vector<int> sizes;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        QString value;
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--products") && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[++i]);
        else if (argument.startsWith(QLatin1String("--products=")))
            value = argument.mid(11);
        else {
            argv[kept++] = argv[i];
            continue;
        }
        for (const QString &size : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int n = size.toInt(); n > 0)
                sizes.push_back(n);
    }
    argc = kept;
    if (sizes.empty())
        sizes.push_back(5000);
    return sizes;
}

// A single timed load swings with whatever else the machine does in that second, so unless the
// caller says how long and how often to run, run as the benchmark document does: three
// repetitions of a second each, the figures the median of every load.
std::vector<char *> withDefaultRuns(int &argc, char **argv)
{
    static char minTime[] = "--benchmark_min_time=1";
    static char repetitions[] = "--benchmark_repetitions=3";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char *> arguments(argv, argv + argc);
    const bool chosen = std::any_of(arguments.begin() + 1, arguments.end(), [](const char *argument) {
        const std::string_view text(argument);
        return text.starts_with("--benchmark_min_time") || text.starts_with("--benchmark_repetitions");
    });
    if (!chosen)
        arguments.insert(arguments.end(), {minTime, repetitions, aggregatesOnly});
    argc = int(arguments.size());
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char **argv)
{
    drawFramesOffscreen();
    const std::vector<int> sizes = takeSizes(argc, argv);
    std::vector<char *> arguments = withDefaultRuns(argc, argv);
    QGuiApplication application(argc, arguments.data());
    benchmark::Initialize(&argc, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data()))
        return 1;
    TestEnvironment environment;
    app_fonts::load();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    std::vector<Summary> summaries;
    for (const int products : sizes) {
        Scene size(products);
        scene = &size;
        if (!size.start())
            return 1;
        long peakKb = 0, keptKb = 0;
        const bool measured = measureMemory(peakKb, keptKb);
        size.relayAsWire(false);
        if (!size.fetchAnswer()) {
            std::fprintf(stderr, "the catalogue's answer did not come\n");
            return 1;
        }
        Summary summary;
        summary.products = products;
        const double answerKb = double(size.answer().size()) / 1024.0;
        summary.answerMb = answerKb / 1024.0;
        if (measured) {
            summary.peak = double(peakKb) / answerKb;
            summary.kept = double(keptKb) / answerKb;
        }
        std::printf("%d products: answer %.1f MB; one load: peak %+.0f MB, kept %+.0f MB%s\n", products, summary.answerMb,
                    double(peakKb) / 1024.0, double(keptKb) / 1024.0, measured ? "" : " [not measured]");

        const std::string n = std::to_string(products);
        loads.clear();
        benchmark::RegisterBenchmark(("catalogue/" + n + "/store").c_str(), timeLoads)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("simdjson/" + n + "/parse").c_str(), parse)->UseManualTime()->Unit(benchmark::kMillisecond);
        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
        if (qEnvironmentVariableIsSet("PELLORY_EACH_LOAD")) {
            for (const Scene::Times &t : loads)
                std::fprintf(stderr, "[load] store %.1f ms, tile %.1f ms, parse beside it %.1f ms, ratio %.2f, arrival %.1f ms\n",
                             double(t.store) / 1e6, double(t.firstTile) / 1e6, double(t.parse) / 1e6,
                             double(t.store) / double(t.parse), double(t.arrival) / 1e6);
        }
        summary.store = medianMs(&Scene::Times::store);
        summary.firstTile = medianMs(&Scene::Times::firstTile);
        summary.arrival = medianMs(&Scene::Times::arrival);
        summary.heardLate = medianMs(&Scene::Times::heardLate);
        summary.parseBeside = medianMs(&Scene::Times::parse);
        summary.storePaired = pairedRatios(&Scene::Times::store);
        summary.firstTilePaired = pairedRatios(&Scene::Times::firstTile);
        summary.parse = reporter.time("simdjson/" + n + "/parse/manual_time");
        summary.loads = std::to_string(loads.size()) + " loads";
        summaries.push_back(summary);
        scene = nullptr;
    }
    benchmark::Shutdown();

    std::printf("\n");
    for (const Summary &s : summaries) {
        if (!s.store || !s.firstTile || !s.parse) {
            std::printf("%d products: not measured\n", s.products);
            continue;
        }
        std::printf("(%d products: answer %.1f MB; medians over %s: store %.1f ms, first tile %.1f ms, simdjson's parse %.1f ms"
                    " beside them, %.1f ms in its own runs (%.1fx, %.1fx); the bytes came over %.1f ms, the UI thread heard of"
                    " the last one %.1f ms after it came)\n",
                    s.products, s.answerMb, s.loads.c_str(), *s.store, *s.firstTile, s.parseBeside.value_or(-1), *s.parse,
                    *s.store / *s.parse, *s.firstTile / *s.parse, s.arrival.value_or(-1), s.heardLate.value_or(-1));
        if (s.storePaired && s.firstTilePaired)
            std::printf("(%d products, each load against the parses just before and after it: client share %.1fx, %.1fx to %.1fx;"
                        " first tile %.1fx, %.1fx to %.1fx)\n",
                        s.products, s.storePaired->median, s.storePaired->lowest, s.storePaired->highest, s.firstTilePaired->median,
                        s.firstTilePaired->lowest, s.firstTilePaired->highest);
    }
    for (const Summary &s : summaries) {
        if (!s.store || !s.firstTile || !s.parse)
            continue;
        if (!s.storePaired || !s.firstTilePaired)
            continue;
        std::printf("%d products: client share %.1fx simdjson's parse, first tile %.1fx, peak %.1fx the answer, kept %.1fx the answer\n",
                    s.products, s.storePaired->median, s.firstTilePaired->median, s.peak, s.kept);
    }
    return 0;
}
