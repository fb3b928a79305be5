// From the PIN login to the catalogue ready in its store, against the sample back end holding the
// shipped seed with its catalogue grown to 5,000 products (Greek, English and Spanish names,
// three sizes, six modifiers and four qualifiers each): the login, the branch data and the whole
// catalogue's answer, read into the store. Beside it, on the very bytes that answer brings, the
// reading alone (bytes to records, as the request function and the catalogue service read them),
// and the same reading without the text pool.
// After the runs it prints the total, the reading and the reading's share of the total, all
// from this run (medians when run with --benchmark_repetitions).
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/network/api_client.h"
#include "core/network/network_access.h"
#include "core/network/request_url.h"
#include "core/network/response_readers.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/product_categories/viewmodel/product_category_viewmodel.h"
#include "median_reporter.h"
#include "parsed_answer.h"
#include "support/sample_backend.h"
#include "support/store_peer.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int productCount = 5000;

Json texts(const std::string &el, const std::string &en, const std::string &es)
{
    return Json{{"el", el}, {"en", en}, {"es", es}};
}

// The shipped seed with categories of 100 generated products added until it holds productCount.
std::optional<QByteArray> grownSeed()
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

struct Peer {
    TestEnvironment env;
    QTemporaryDir folder;
    SampleBackend backend;
    QByteArray catalogueAnswer;  // the body of the catalogue's answer, as the back end sends it
};
Peer *peer = nullptr;

// Fresh stores, nobody logged in.
void logOut()
{
    Locator::resetForTesting();
    AppRouter::resetForTesting();
    peer->env.clearSettings();
}

void loginToCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        logOut();
        state.ResumeTiming();
        if (!logInThroughAppStore(peer->backend.baseUrl(), QStringLiteral("1111"))) {
            state.SkipWithError("the login failed");
            break;
        }
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        QCoro::waitFor(catalogue.getProductCategories());
        if (!catalogue.productList() || catalogue.productList()->size() != std::size_t(productCount)) {
            state.SkipWithError("the catalogue did not load whole");
            break;
        }
    }
}

// The records are let go outside the timing, as the stores of the login are.
template <bool pooled>
void readCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        // Without the pool every text is made anew: how the answer was read before it.
        auto categories = pooled ? response::readBodyList<ProductCategoryModel>(parsedAnswer(peer->catalogueAnswer))
                                 : record::readList<ProductCategoryModel>(parsedAnswer(peer->catalogueAnswer).document()->root());
        if (!categories) {
            state.SkipWithError("the catalogue's answer does not read");
            break;
        }
        benchmark::DoNotOptimize(categories);
        state.PauseTiming();
        categories.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * peer->catalogueAnswer.size());
}

// The catalogue's answer as the bytes the back end sends, asked for as the catalogue service asks.
bool fetchCatalogueAnswer()
{
    logOut();
    if (!logInThroughAppStore(peer->backend.baseUrl(), QStringLiteral("1111")))
        return false;
    const auto &app = Locator::get<AppViewModel>();
    const auto url = requestUrl(peer->backend.baseUrl(), QStringLiteral("ProductCategory/GetAll"), app.defaultLanguageId(1));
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
    peer->catalogueAnswer = reply->readAll();
    json::Document::reserveRoom(peer->catalogueAnswer);
    logOut();
    return !peer->catalogueAnswer.isEmpty();
}

// The share of this run, after its table.
class ShareReporter : public MedianReporter {
public:
    void printShare() const
    {
        const auto total = time("loginToCatalogue/real_time");
        const auto reading = time("loginToCatalogue/reading/real_time");
        const auto unpooled = time("loginToCatalogue/readingUnpooled/real_time");
        if (!total || !reading)
            return;
        std::printf("\nlogin to catalogue ready: %.0f ms, of which reading the catalogue's answer (%.1f MB) %.0f ms = %.0f%%",
                    *total, double(peer->catalogueAnswer.size()) / (1024.0 * 1024.0), *reading, 100.0 * *reading / *total);
        if (unpooled)
            std::printf(" (without the text pool %.0f ms)", *unpooled);
        std::printf("\n");
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Peer shared;
    peer = &shared;
    const auto seed = grownSeed();
    const QString seedFile = shared.folder.filePath(QStringLiteral("seed.json"));
    QFile out(seedFile);
    if (!seed || !out.open(QIODevice::WriteOnly) || out.write(*seed) != seed->size()) {
        std::fprintf(stderr, "cannot write the grown seed to %s\n", qPrintable(seedFile));
        return 1;
    }
    out.close();
    if (!shared.backend.start({QStringLiteral("--seed"), seedFile}, false)) {
        std::fprintf(stderr, "the sample back end did not start: %s\n", qPrintable(shared.backend.startError()));
        return 1;
    }
    if (!fetchCatalogueAnswer()) {
        std::fprintf(stderr, "the catalogue's answer did not come\n");
        return 1;
    }

    benchmark::RegisterBenchmark("loginToCatalogue", loginToCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("loginToCatalogue/reading", readCatalogue<true>)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("loginToCatalogue/readingUnpooled", readCatalogue<false>)->Unit(benchmark::kMillisecond)->UseRealTime();
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printShare();
    benchmark::Shutdown();
    peer = nullptr;
    return 0;
}
