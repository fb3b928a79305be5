// The catalogue store's local work: choosing a category (with its pulse) and the product search.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// Builds one product in the JSON shape the model reads. Languages are numbered from 1 in the order
// of the names, so {"Καφές", "Coffee"} gives Καφές language 1 and Coffee language 2. An empty list
// leaves an empty Text array, as p-unnamed has.
Json product(const char *id, std::initializer_list<const char *> names)
{
    Json texts = Json::array();
    int language = 1;
    for (const char *name : names)
        texts.push_back(Json{{"Language", language++}, {"Text", name}});
    return Json{{"Id", id}, {"Text", texts}};
}

// The categories go through fromJson, so the tests work on parsed models. Each result is
// dereferenced unchecked, so every entry here must parse. The odd entries are deliberate cases:
// pc-empty has no Products key and p-unnamed has no text to search.
std::vector<ProductCategoryModel> catalogue()
{
    const Json answer = Json::array({
        Json{{"Id", "pc-drinks"},
             {"Text", Json::array({Json{{"Language", 1}, {"Text", "Ποτά"}}})},
             {"Products", Json::array({product("p-coffee", {"Καφές", "Coffee"}), product("p-freddo", {"Freddo espresso", "Καφές κρύος"}),
                                       product("p-tea", {"Τσάι"}), product("p-unnamed", {})})}},
        Json{{"Id", "pc-empty"}, {"Text", Json::array({Json{{"Language", 1}, {"Text", "Άδεια"}}})}},
        Json{{"Id", "pc-food"},
             {"Text", Json::array({Json{{"Language", 1}, {"Text", "Φαγητά"}}})},
             {"Products", Json::array({product("p-frappe", {"ΚΑΦΕΣ ΦΡΑΠΕ"}), product("p-cake", {"Κέικ καφέ"}),
                                       product("p-iced", {"ΊΤΑΛΙΚΟ ice cream"})})}},
    });
    std::vector<ProductCategoryModel> categories;
    for (const auto &entry : answer)
        categories.push_back(*ProductCategoryModel::fromJson(entry));
    return categories;
}

// An unset list and an empty one both come out as {}, so a test that must tell them apart checks
// the optional itself. A product without an id still takes its place, as "".
QStringList idsOf(const std::optional<ProductList> &products)
{
    QStringList ids;
    if (products) {
        for (const auto &p : *products)
            ids.append(p.id.value_or(QString()));
    }
    return ids;
}

} // namespace

class TestCatalogueStore : public QObject {
    Q_OBJECT

    TestEnvironment env;

    // Looked up on each call and not kept in a member, because init() resets the registry before
    // each test.
    ProductCategoryViewModel &store() { return Locator::get<ProductCategoryViewModel>(); }

    // The catalogue as a successful load leaves it.
    void load()
    {
        const auto categories = catalogue();
        store().write_productCategories(categories);
        std::vector<CatalogueProductModel> directory;
        // The directory is the categories' products end to end, drinks before food. The search
        // results are expected in this order, so reordering catalogue() changes the expected
        // lists. The check skips pc-empty, whose product list is unset and must not be
        // dereferenced.
        for (const auto &category : categories) {
            if (category.products)
                directory.insert(directory.end(), category.products->begin(), category.products->end());
        }
        store().write_productList(ProductList(directory));
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no search row sees the
    // results of the row before it.
    void init() { StoreRegistry::resetForTesting(); }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        const QStringList coffees{"p-coffee", "p-frappe", "p-cake"};
        QTest::newRow("lower case") << "καφ" << coffees;
        QTest::newRow("upper case") << "ΚΑΦ" << coffees;
        QTest::newRow("with accent") << "καφέ" << coffees;
        // Σ, σ and ς must count as one letter. "καφεσ" then matches "Καφές" and "ΚΑΦΕΣ ΦΡΑΠΕ",
        // while "Κέικ καφέ" drops out because it has no sigma.
        QTest::newRow("final sigma typed as σ") << "καφεσ" << QStringList{"p-coffee", "p-frappe"};
        QTest::newRow("capital with accent in the name") << "ιταλ" << QStringList{"p-iced"};
        // Only the first text counts: the iced coffee's second name is not searched.
        QTest::newRow("latin, any case") << "FREDDO" << QStringList{"p-freddo"};
        // The query spans the gap between two words of "ΚΑΦΕΣ ΦΡΑΠΕ". If blanks were trimmed or
        // skipped, this row would no longer show that they take part in the match.
        QTest::newRow("spaces count") << "ς φ" << QStringList{"p-frappe"};
        QTest::newRow("nothing") << "ζζζ" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        load();
        store().productSearch(query);
        // Holds for the row without matches too: searching depends on the query, not on what was
        // found.
        QVERIFY(store().isSearching());
        QCOMPARE(idsOf(store().searchResults()), found);
    }

    // Typing on narrows the last results; deleting a character searches everything again.
    void typingOnAndDeletingBack()
    {
        load();
        const QStringList coffees{"p-coffee", "p-frappe", "p-cake"};
        // The steps share one store, so their order matters. "καφές" drops p-cake and the return
        // to "καφέ" must bring it back. "φρ" has two letters and leaves the last result standing.
        // "fre" matches nothing in that result, so it has to look through the whole directory.
        for (const auto &[query, found] : std::vector<std::pair<QString, QStringList>>{
                 {"καφ", coffees}, {"καφέ", coffees}, {"καφές", {"p-coffee", "p-frappe"}}, {"καφέ", coffees},
                 {"ΚΑΦΕΣ ΦΡ", {"p-frappe"}}, {"φρ", {"p-frappe"}}, {"fre", {"p-freddo"}}}) {
            store().productSearch(query);
            QCOMPARE(idsOf(store().searchResults()), found);
        }
    }

    void shortQueriesEndTheSearchAndKeepTheResults()
    {
        load();
        store().productSearch(QStringLiteral("τσα"));
        QCOMPARE(idsOf(store().searchResults()), QStringList{"p-tea"});
        // Three letters start a search and two do not, so this call ends the search while p-tea
        // stays in the results.
        store().productSearch(QStringLiteral("τσ"));
        QVERIFY(!store().isSearching());
        QCOMPARE(idsOf(store().searchResults()), QStringList{"p-tea"});
        store().setIsSearching(true);  // changes nothing
        QVERIFY(!store().isSearching());
    }

    void aSearchWithoutCategoriesKeepsTheResults()
    {
        load();
        store().productSearch(QStringLiteral("τσα"));
        // Only the categories are emptied. The directory still holds three coffees that "καφ"
        // would match, so the unchanged p-tea shows that it is the missing categories that hold
        // the search back.
        store().write_productCategories({});  // a reload has started
        store().productSearch(QStringLiteral("καφ"));
        QVERIFY(store().isSearching());
        QCOMPARE(idsOf(store().searchResults()), QStringList{"p-tea"});
    }

    // The index follows the directory: a new catalogue is searched, not the old one.
    void aNewDirectoryIsSearched()
    {
        load();
        store().productSearch(QStringLiteral("καφ"));
        std::vector<CatalogueProductModel> directory{*CatalogueProductModel::fromJson(product("p-new", {"Καφετιέρα"}))};
        // The query before and after is the same, so results reused from the first search would
        // show up here as the three old coffees.
        store().write_productList(ProductList(directory));
        store().productSearch(QStringLiteral("καφ"));
        QCOMPARE(idsOf(store().searchResults()), QStringList{"p-new"});
    }

    // Lookups by id take the first product with that id; results share the directory's records.
    void productsAreFoundByIdAndNotCopied()
    {
        load();
        std::vector<CatalogueProductModel> directory;
        for (const auto &p : *store().productList())
            directory.push_back(p);
        // A second p-tea goes to the end, so the lookup must give "Τσάι" and not "Τσάι δεύτερο".
        // The search does not merge equal ids and finds both.
        directory.push_back(*CatalogueProductModel::fromJson(product("p-tea", {"Τσάι δεύτερο"})));
        store().write_productList(ProductList(directory));
        QCOMPARE(*store().productById(QStringLiteral("p-tea"))->text->front().text, QStringLiteral("Τσάι"));
        QVERIFY(!store().productById(QStringLiteral("p-none")));
        store().productSearch(QStringLiteral("τσάι"));
        QCOMPARE(idsOf(store().searchResults()), (QStringList{"p-tea", "p-tea"}));
        // Compares addresses, not values: a result list holding its own copy of the product would
        // fail here.
        QCOMPARE(&store().searchResults()->front(), store().productById(QStringLiteral("p-tea")));
        // QML reads the results as an array of products.
        QCOMPARE(store().property("searchResults").toList().size(), 2);
    }

    void choosingACategoryPulsesForFiftyMilliseconds()
    {
        // Made before the choice, so that the pulse's wait is counted by advance() and not by real
        // time.
        TestClock clock;
        load();
        auto choice = store().setSelectedProductCategory(QStringLiteral("pc-food"));
        // The flag is already up when the call returns, before the clock has moved. The choice's
        // task finishes only with the pulse.
        QVERIFY(store().updateProductList());
        QCOMPARE(store().selectedProductCategory(), QStringLiteral("pc-food"));
        QCOMPARE(store().selectedProductCategoryName(), QStringLiteral("Φαγητά"));
        QCOMPARE(idsOf(store().selectedProductCategoryProducts()), (QStringList{"p-frappe", "p-cake", "p-iced"}));
        // 49 ms leave the flag up and one more takes it down, which pins the length at exactly 50
        // ms.
        clock.advance(49ms);
        QVERIFY(store().updateProductList());
        clock.advance(1ms);
        QVERIFY(!store().updateProductList());
        QVERIFY(choice.isReady());
    }

    void aFailedChoiceShowsNoProductsAndKeepsTheName()
    {
        TestClock clock;
        load();
        auto first = store().setSelectedProductCategory(QStringLiteral("pc-drinks"));
        // The unknown id is stored all the same. The products become unset, but the name stays
        // that of the last category found, "Ποτά".
        auto unknown = store().setSelectedProductCategory(QStringLiteral("pc-gone"));
        QCOMPARE(store().selectedProductCategory(), QStringLiteral("pc-gone"));
        QVERIFY(!store().selectedProductCategoryProducts());
        QCOMPARE(store().selectedProductCategoryName(), QStringLiteral("Ποτά"));
        // A category without a product list: no products, its name.
        auto empty = store().setSelectedProductCategory(QStringLiteral("pc-empty"));
        QVERIFY(!store().selectedProductCategoryProducts());
        QCOMPARE(store().selectedProductCategoryName(), QStringLiteral("Άδεια"));
        // The three choices began at the same clock time, so one step of 50 ms ends all their
        // pulses. No task may be left waiting.
        clock.advance(50ms);
        QVERIFY(!store().updateProductList());
        QVERIFY(first.isReady() && unknown.isReady() && empty.isReady());
    }

    void aSearchSurvivesACategoryChoice()
    {
        TestClock clock;
        load();
        store().productSearch(QStringLiteral("τσα"));
        // p-tea is not in pc-food, so a choice that cleared or filtered the search results would
        // be noticed.
        auto choice = store().setSelectedProductCategory(QStringLiteral("pc-food"));
        clock.advance(50ms);
        QVERIFY(store().isSearching());
        QCOMPARE(idsOf(store().searchResults()), QStringList{"p-tea"});
    }

    void theServiceFlagFollowsThePaymentStore()
    {
        // Written through one name and read through another; both must reach the same flag. No
        // catalogue is needed.
        store().setIsServiceLoading(true);
        QVERIFY(store().isServiceRequestLoading());
        store().setIsServiceLoading(false);
        QVERIFY(!store().isServiceRequestLoading());
    }
};

QTEST_GUILESS_MAIN(TestCatalogueStore)
#include "tst_catalogue_store.moc"
