// The catalogue's product search over a directory of 20,000 products, one keystroke at a time,
// with the product grid's model following each result, against a plain case-insensitive
// substring scan of the same names that collects the same products. Each run types the same
// sequence of queries (each keystroke gives other results). After the runs it prints
// search / scan, measured in this run.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/product_categories/viewmodel/catalogue_grid_model.h"
#include "features/product_categories/viewmodel/product_category_store.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int productCount = 20'000;

// Builds one text entry per language: "Extra 1" stays plain for language 1 and becomes "Extra 1
// (2)" and "Extra 1 (3)" for the others. The plain name goes in first because the scans below look
// at nothing but the first text of a product.
Json texts(const std::string &name)
{
    Json list = Json::array();
    for (int language = 1; language <= 3; ++language)
        list.push_back({{"Language", language}, {"Text", language == 1 ? name : name + " (" + std::to_string(language) + ")"},
                        {"ShortDescription", "Περιγραφή " + name}});
    return list;
}

// Builds 100 categories of 200 products through the models' own JSON reading, so the records have
// the sizes and modifiers that make copying a product cost something. Nothing is random, so the
// benchmarks that call this work on equal data.
std::vector<ProductCategoryModel> catalogue()
{
    static const char *words[] = {"Καφές", "Σαλάτα", "Πίτσα", "Σουβλάκι", "Μπίρα", "Χυμός", "Τυρόπιτα", "Γλυκό",
                                  "Φρέντο", "Τσάι", "Μουσακάς", "Ψάρι", "Κρασί", "Ούζο", "Παγωτό", "Burger"};
    static const char *kinds[] = {"ελληνικός", "χωριάτικη", "σπέσιαλ", "χοιρινό", "ξανθιά", "πορτοκάλι", "σπιτική",
                                  "ημέρας", "εσπρέσο", "κρύο", "μερίδα", "σχάρας", "λευκό", "ποτήρι", "βανίλια", "double"};
    std::vector<ProductCategoryModel> categories;
    // Runs on across the categories and is not reset, which keeps product ids and names unique:
    // the second category starts at p-200.
    int product = 0;
    for (int c = 0; c < 100; ++c) {
        Json products = Json::array();
        for (int p = 0; p < productCount / 100; ++p, ++product) {
            // The word changes with each product and the kind after every 16, so the pairs repeat
            // after 256 products and the number tells the repeats apart. Product 17 is "Σαλάτα
            // χωριάτικη 17".
            const std::string name = std::string(words[product % 16]) + " " + kinds[(product / 16) % 16] + " " + std::to_string(product);
            Json sizes = Json::array();
            for (int s = 0; s < 2; ++s)
                sizes.push_back({{"ProductSizeId", "ps-" + std::to_string(product) + "-" + std::to_string(s)}, {"Price", 2.5 + s},
                                 {"SizeText", texts(s ? "Μεγάλο" : "Κανονικό")}});
            Json modifiers = Json::array();
            for (int m = 0; m < 4; ++m)
                modifiers.push_back({{"Id", "m-" + std::to_string(m)}, {"Price", 0.5 * m}, {"Text", texts("Extra " + std::to_string(m))}});
            products.push_back({{"Id", "p-" + std::to_string(product)}, {"Text", texts(name)}, {"Sizes", sizes},
                                {"Modifiers", modifiers}, {"HasModifiers", true}});
        }
        // The result of fromJson is dereferenced unchecked, so the JSON built here must stay
        // readable by the model.
        categories.push_back(*ProductCategoryModel::fromJson(
            Json{{"Id", "pc-" + std::to_string(c)}, {"Text", texts("Κατηγορία " + std::to_string(c))}, {"Products", products}}));
    }
    return categories;
}

// What a waiter types: each keystroke from the third character on is one search.
const QStringList &keystrokes()
{
    // Built once, on the first call, and shared by the benchmarks and the reporter, which divides
    // by its size.
    static const QStringList queries = [] {
        QStringList list;
        // The words yield 2, 4, 3, 5, 4 and 4 prefixes, 22 queries in all. They range from broad
        // to narrow: "μπίρα" fits 1,250 products, while "μπίρα ξ" leaves the 78 named "Μπίρα
        // ξανθιά". The upper-case word makes the scans depend on ignoring case.
        for (const QString &word : {QStringLiteral("καφέ"), QStringLiteral("σαλάτα"), QStringLiteral("ΣΟΥΒΛ"), QStringLiteral("μπίρα ξ"),
                                   QStringLiteral("burger"), QStringLiteral("πορτοκ")}) {
            for (qsizetype n = 3; n <= word.size(); ++n)
                list.append(word.left(n));
        }
        return list;
    }();
    return queries;
}

// Flattens the categories into one list in category order, copying the products. Each category
// must have its product list set, as catalogue() does.
std::vector<CatalogueProductModel> directoryOf(const std::vector<ProductCategoryModel> &categories)
{
    std::vector<CatalogueProductModel> directory;
    for (const auto &category : categories)
        directory.insert(directory.end(), category.products->begin(), category.products->end());
    return directory;
}

// Microseconds per keystroke by benchmark name, filled by Recorder during the runs and read by
// main after them.
std::map<std::string, double> perKeystrokeUs;

// The store's search and the product grid's model following it, as the screen has them.
void storeSearch(benchmark::State &state)
{
    // The stores are registered before one is fetched, and the catalogue is filled in ahead of the
    // timed loop, so none of this counts in the result.
    StoreRegistry::setup();
    auto &store = Locator::get<ProductCategoryViewModel>();
    const auto categories = catalogue();
    store.write_productCategories(categories);
    store.write_productList(ProductList(directoryOf(categories)));
    ProductGridModel grid;
    std::size_t found = 0;
    for (auto _ : state) {
        for (const QString &query : keystrokes()) {
            store.productSearch(query);
            // Asking the grid, not the store, for the count brings the model's following of the
            // result into the measured path. The sum keeps the count in use.
            found += std::size_t(grid.rowCount());
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * keystrokes().size());
}

// Collects whole products, so the time includes copying each match and freeing the copies when the
// list goes out of scope at the end of a keystroke.
void plainScan(benchmark::State &state)
{
    const auto directory = directoryOf(catalogue());
    std::size_t found = 0;
    for (auto _ : state) {
        for (const QString &query : keystrokes()) {
            std::vector<CatalogueProductModel> results;
            for (const auto &product : directory) {
                // Tests for a missing list, an empty list and a missing text come before the
                // access they protect; a product failing one is passed over.
                if (product.text && !product.text->empty() && product.text->front().text
                    && product.text->front().text->contains(query, Qt::CaseInsensitive))
                    results.push_back(product);
            }
            found += results.size();
            benchmark::DoNotOptimize(results);
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * keystrokes().size());
}

class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &run : runs) {
            // Skips aggregate rows such as the mean of repetitions, and runs with no iterations.
            // One iteration types the whole sequence, so 22,000 us per iteration is stored as
            // 1,000 us per keystroke. The adjusted time comes in the benchmark's own unit, so the
            // registrations below must keep microseconds for the figures to be right.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perKeystrokeUs[run.benchmark_name()] = run.GetAdjustedRealTime() / double(keystrokes().size());
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

// The same scan without the copying: it collects addresses into the directory, which stays
// unchanged while they are in use. Set against plainScan, it shows how much of that time goes into
// copying products.
void plainScanPointers(benchmark::State &state)
{
    const auto directory = directoryOf(catalogue());
    std::size_t found = 0;
    for (auto _ : state) {
        for (const QString &query : keystrokes()) {
            std::vector<const CatalogueProductModel *> results;
            for (const auto &product : directory) {
                if (product.text && !product.text->empty() && product.text->front().text
                    && product.text->front().text->contains(query, Qt::CaseInsensitive))
                    results.push_back(&product);
            }
            found += results.size();
            benchmark::DoNotOptimize(results);
        }
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(plainScanPointers)->Unit(benchmark::kMicrosecond);
BENCHMARK(storeSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainScan)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Recorder reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These keys must match the names of the registered functions. A benchmark left out by a
    // command-line filter has no entry, so the lookup gives 0 and the check below drops the
    // summary instead of dividing by zero.
    const double search = perKeystrokeUs["storeSearch"];
    const double scan = perKeystrokeUs["plainScan"];
    const double pointers = perKeystrokeUs["plainScanPointers"];
    if (search > 0 && scan > 0 && pointers > 0)
        std::printf("\nper keystroke over %d products: search %.0f us; plain scan %.0f us collecting copies (search / scan "
                    "%.2f), %.0f us collecting positions (search / scan %.2f)\n",
                    productCount, search, scan, search / scan, pointers, search / pointers);
    benchmark::Shutdown();
    return 0;
}
