// How long the back end's two largest answers take from bytes to records, against simdjson's bare
// DOM parse of the same bytes (a parser kept between runs, as simdjson's own benchmarks do). Two
// generated answers: a catalogue of 5,000 products (3 sizes, 6 modifiers, 3 texts each) and a
// table plan of 300 tables whose open orders hold 10 lines. Every key is one the records read, so
// no time goes to skipping keys. "Bytes to records" is the request function's path: the body
// parsed once into a json::Document and read by the response readers; "unpooled" is the same
// read with every text made anew, without the readers' text pool.
//
// Before the runs it prints the peak memory that reading each answer takes (resident memory
// above what the process held with the text in hand) against the text's size; after the runs,
// one line per answer with the ratio to simdjson, all times from this run (medians when run
// with --benchmark_repetitions).
#include "core/helpers/json.h"
#include "core/helpers/json_document.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/tables/table_category_model.h"
#include "core/network/response_readers.h"
#include "median_reporter.h"
#include "parsed_answer.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string id(const char *kind, int n) { return std::string(kind) + "-" + std::to_string(n) + "-4f1c2a9e"; }

Json texts(const std::string &name)
{
    Json list = Json::array();
    for (int language = 1; language <= 3; ++language) {
        list.push_back({{"Id", name + "-t" + std::to_string(language)},
                        {"Language", language},
                        {"Text", name + " " + std::to_string(language)},
                        {"Abbreviation", "kg"},
                        {"ShortDescription", "Short description of " + name},
                        {"LongDescription", "A longer description of " + name + " for the menu"},
                        {"Title", name},
                        {"Allergens", "gluten, milk"},
                        {"MayContain", "nuts"}});
    }
    return list;
}

QByteArray catalogue()
{
    Json categories = Json::array();
    int product = 0;
    for (int c = 0; c < 50; ++c) {
        Json products = Json::array();
        for (int p = 0; p < 100; ++p, ++product) {
            Json sizes = Json::array();
            for (int s = 0; s < 3; ++s) {
                sizes.push_back({{"ProductSizeId", id("size", product * 3 + s)}, {"Price", 2.5 + s},
                                 {"SizeText", texts("Size " + std::to_string(s))}, {"SizeIcon", "cup"},
                                 {"IsWeight", false}, {"SizeColor", "FFAA00"}});
            }
            Json modifiers = Json::array();
            for (int m = 0; m < 6; ++m) {
                modifiers.push_back({{"Id", id("modifier", m)}, {"Price", 0.5 * m}, {"Text", texts("Extra " + std::to_string(m))},
                                     {"Icon", "plus"}, {"Color", "00AAFF"}, {"SortOrder", m}});
            }
            products.push_back({{"Id", id("product", product)}, {"ProductCategoryId", id("category", c)},
                                {"DefaultPlateOrderId", "1"}, {"SortOrder", p},
                                {"Text", texts("Product " + std::to_string(product))}, {"Sizes", sizes},
                                {"Icon", "coffee"}, {"Color", "4CAF50"}, {"ProductCategoryColor", "2196F3"},
                                {"HasModifiers", true}, {"HasWeight", false}, {"Modifiers", modifiers},
                                {"Qualifiers", Json::array({{{"Id", "q1"}, {"Text", texts("Double")}, {"PriceFactor", 2},
                                                             {"Deleted", false}, {"Active", true}}})}});
        }
        categories.push_back({{"Id", id("category", c)}, {"Text", texts("Category " + std::to_string(c))},
                              {"Color", "FF5722"}, {"SortOrder", c}, {"Products", products}});
    }
    return json::dump(categories);
}

Json orderLine(int table, int n)
{
    Json modifiers = Json::array();
    for (int m = 0; m < 2; ++m) {
        modifiers.push_back({{"ModifierId", id("modifier", m)}, {"Quantity", 1}, {"ModifierText", texts("Extra")},
                             {"QualifierText", Json::array()}, {"NetPrice", 0.4}, {"MainPrice", 0.5},
                             {"FinalPrice", 0.5}, {"TotalPrice", 0.5}, {"TotalDiscountAmount", 0},
                             {"TotalVat", {{"Percentage", "24"}, {"TotalVatAmount", 0.1}}}, {"QualifierId", ""},
                             {"QualifierPriceFactor", 1}});
    }
    return {{"Id", id("line", table * 10 + n)}, {"ProductSizeId", id("size", n)}, {"ProductId", id("product", n)},
            {"PriceListId", "pl-1"}, {"CartId", id("cart", table * 10 + n)}, {"TempCartId", nullptr},
            {"OrderProductStatus", 3}, {"Quantity", 2}, {"OrderTypeId", "ot-1"}, {"OrderTypeName", texts("Dine in")},
            {"Comments", "no ice"}, {"DTInitial", "2025-03-05T14:07:12.1234567"}, {"TagText", "seat 2"},
            {"TotalProductsPrice", 8.4}, {"FinalProductPriceBeforeDiscount", 8.4},
            {"TotalProductsPriceBeforeDiscount", 8.4}, {"FinalProductPrice", 7.4}, {"FinalModifiersPrice", 1},
            {"MainProductPrice", 3.7}, {"MainModifiersPrice", 0.5}, {"TotalOrderDiscountPercentage", "0"},
            {"TotalOrderDiscountAmount", 0}, {"IndividualDiscountPercentage", "0"}, {"IndividualDiscountAmount", 0},
            {"TotalProductVat", {{"Percentage", "24"}, {"TotalVatAmount", 1.6}}},
            {"TotalModifiersVat", Json::array({{{"Percentage", "24"}, {"TotalVatAmount", 0.2}}})},
            {"DineInOrderProductData", {{"PlateOrder", 1}}}, {"OrderProductModifiers", modifiers}, {"tmpPrice", 0}};
}

QByteArray tablePlan()
{
    Json categories = Json::array();
    int table = 0;
    for (int c = 0; c < 10; ++c) {
        Json tables = Json::array();
        for (int t = 0; t < 30; ++t, ++table) {
            Json lines = Json::array();
            for (int n = 0; n < 10; ++n)
                lines.push_back(orderLine(table, n));
            const Json payments = Json::array({{{"PaymentTypeId", "cash"}, {"PaymentV3Id", 1}, {"PaymentTypeText", "Cash"},
                                                {"Amount", 10}, {"TipAmount", 1}, {"IsCancelled", false},
                                                {"IsPartialPayment", true}, {"DTStamp", "2025-03-05T14:30:00"}}});
            const Json order = {
                {"Id", id("order", table)}, {"Offline", false}, {"OrderOrigin", 2}, {"OrderStatus", 1}, {"Language", 2},
                {"DTInitial", "2025-03-05T14:07:12"}, {"DTStamp", "2025-03-05T14:30:00"}, {"MachineId", "m-1"},
                {"User", {{"Id", "u-1"}}}, {"Comments", "window"}, {"PaymentType", 1}, {"TotalPrice", 84},
                {"TotalPriceBeforeDiscounts", 84}, {"NetPrice", 67.7}, {"RemainingPrice", 74}, {"PaidAmount", 10},
                {"VatCategories", Json::array({{{"Percentage", "24"}, {"TotalVatAmount", 16.3}}})},
                {"TotalDiscountAmount", 0}, {"TotalDiscountPercentage", "0%"}, {"DiscountPercentage", "0"},
                {"HasTotalOrderDiscount", false}, {"IsPercentageDiscount", false},
                {"DineInData", {{"TableId", id("table", table)}, {"NumberOfPersons", 4}, {"TableTempText", "Anna"},
                                {"PlateOrderNumber", 1}, {"OrderNumber", table}, {"DailyOrderNumber", table},
                                {"PaymentTypeHistories", payments}}},
                {"OrderProducts", lines}, {"PaymentTypeHistories", payments}, {"unsentProductTotal", 0}};
            tables.push_back({{"Id", id("table", table)}, {"TableCategoryId", id("room", c)}, {"TableCategoryName", "Hall"},
                              {"TableStatus", 2}, {"Color", "FF9800"}, {"SortOrder", t},
                              {"Text", texts("Table " + std::to_string(table))}, {"TagTexts", {"vip", "window"}},
                              {"DTStampOrderCreated", "2025-03-05T14:07:12.1234567"},
                              {"DTStampOrderUpdated", "2025-03-05T14:30:00Z"}, {"TableOrderTypeId", "ot-1"},
                              {"OrderTypeIds", {"ot-1", "ot-2"}}, {"NumberOfPersons", 4}, {"DineInOrder", order},
                              {"OnGoingOrderTotal", 84}, {"TempText", "Anna"}});
        }
        categories.push_back({{"Id", id("room", c)}, {"Text", texts("Room " + std::to_string(c))}, {"Color", "795548"},
                              {"SortOrder", c}, {"Tables", tables}});
    }
    return json::dump(categories);
}

QByteArray answerText(QByteArray text)
{
    // As the request function keeps a body: with room for the parser to read past its end.
    json::Document::reserveRoom(text);
    return text;
}

const QByteArray &catalogueBytes()
{
    static const QByteArray bytes = answerText(catalogue());
    return bytes;
}

const QByteArray &tablePlanBytes()
{
    static const QByteArray bytes = answerText(tablePlan());
    return bytes;
}

template <const QByteArray &(*Bytes)()>
void simdjsonParse(benchmark::State &state)
{
    const QByteArray &bytes = Bytes();
    const simdjson::padded_string text(bytes.constData(), std::size_t(bytes.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root))
            state.SkipWithError("simdjson does not parse the generated answer");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The records are let go outside the timing: that is the store's work when the next answer
// comes, not reading.
template <class R, const QByteArray &(*Bytes)()>
void bytesToRecords(benchmark::State &state)
{
    const QByteArray &bytes = Bytes();
    for (auto _ : state) {
        auto records = response::readBodyList<R>(parsedAnswer(bytes));
        if (!records)
            state.SkipWithError("the generated answer does not read");
        benchmark::DoNotOptimize(records);
        state.PauseTiming();
        records.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The same without the text pool, every text made anew: how answers were read before it.
template <class R, const QByteArray &(*Bytes)()>
void bytesToRecordsUnpooled(benchmark::State &state)
{
    const QByteArray &bytes = Bytes();
    for (auto _ : state) {
        auto records = record::readList<R>(parsedAnswer(bytes).document()->root());
        if (!records)
            state.SkipWithError("the generated answer does not read");
        benchmark::DoNotOptimize(records);
        state.PauseTiming();
        records.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

BENCHMARK(simdjsonParse<catalogueBytes>)->Name("catalogue/simdjson")->Unit(benchmark::kMillisecond);
BENCHMARK(bytesToRecords<ProductCategoryModel, catalogueBytes>)->Name("catalogue/records")->Unit(benchmark::kMillisecond);
BENCHMARK(bytesToRecordsUnpooled<ProductCategoryModel, catalogueBytes>)->Name("catalogue/recordsUnpooled")->Unit(benchmark::kMillisecond);
BENCHMARK(simdjsonParse<tablePlanBytes>)->Name("tablePlan/simdjson")->Unit(benchmark::kMillisecond);
BENCHMARK(bytesToRecords<TableCategoryModel, tablePlanBytes>)->Name("tablePlan/records")->Unit(benchmark::kMillisecond);
BENCHMARK(bytesToRecordsUnpooled<TableCategoryModel, tablePlanBytes>)->Name("tablePlan/recordsUnpooled")->Unit(benchmark::kMillisecond);

// The process's resident memory now and its peak since the last resetPeak(), in bytes.
long long statusField(const char *name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(name) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    }
    return -1;
}

bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Peak resident memory that reading `bytes` into records of R takes above what was resident
// before, and the heap that the records keep once the parse is gone. Freed memory is handed back
// first, so the read cannot hide its peak in pages already resident.
template <class R>
void printReadingMemory(const char *name, const QByteArray &bytes, bool pooled)
{
    malloc_trim(0);
    const long long heapBefore = heapInUse();
    const long long residentBefore = statusField("VmRSS");
    if (!resetPeak() || residentBefore < 0) {
        std::printf("%-10s peak memory: not measured (no /proc/self/clear_refs)\n", name);
        return;
    }
    std::optional<std::vector<R>> records = pooled ? response::readBodyList<R>(parsedAnswer(bytes))
                                                   : record::readList<R>(parsedAnswer(bytes).document()->root());
    const long long peak = statusField("VmHWM") - residentBefore;
    const long long kept = heapInUse() - heapBefore;
    const double megabytes = 1024.0 * 1024.0;
    std::printf("%-10s %s peak memory while reading %.0f MB = %.2fx its text (%.1f MB); the records keep %.0f MB = %.2fx\n",
                name, pooled ? "          " : "unpooled: ", double(peak) / megabytes, double(peak) / double(bytes.size()), double(bytes.size()) / megabytes,
                double(kept) / megabytes, double(kept) / double(bytes.size()));
    if (!records)
        std::printf("%-10s the generated answer does not read\n", name);
}

// The ratios of this run, after its table.
class RatioReporter : public MedianReporter {
public:
    void printRatios() const
    {
        // A line of its own for the console's colour reset.
        std::printf("\n");
        for (const char *answer : {"catalogue", "tablePlan"}) {
            const std::string name = answer;
            const auto parse = time(name + "/simdjson");
            const auto records = time(name + "/records");
            const auto unpooled = time(name + "/recordsUnpooled");
            if (!parse || !records)
                continue;
            std::printf("%-10s bytes to records %.1f ms = %.1fx simdjson's DOM parse (%.1f ms)   [must <= 12x, goal 3x]", answer,
                        *records, *records / *parse, *parse);
            if (unpooled)
                std::printf("; without the text pool %.1fx", *unpooled / *parse);
            std::printf("\n");
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("catalogue %lld bytes, table plan %lld bytes\n", static_cast<long long>(catalogueBytes().size()),
                static_cast<long long>(tablePlanBytes().size()));
    // Before any run, so that no earlier benchmark's freed memory is resident.
    printReadingMemory<ProductCategoryModel>("catalogue", catalogueBytes(), true);
    printReadingMemory<TableCategoryModel>("tablePlan", tablePlanBytes(), true);
    printReadingMemory<ProductCategoryModel>("catalogue", catalogueBytes(), false);
    printReadingMemory<TableCategoryModel>("tablePlan", tablePlanBytes(), false);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
