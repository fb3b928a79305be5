/*
 * Loads the catalogue through the service and keeps it twice, as categories and as one flat
 * product directory. Choosing a category publishes its products and name from the first; searching
 * filters the second. Results are published through the store's write_ calls, and the loading and
 * choosing steps are coroutines, so other calls can run while they wait.
 */
#include "features/product_categories/viewmodel/product_category_viewmodel.h"

#include "core/helpers/clock.h"
#include "core/helpers/record_text.h"
#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_viewmodel.h"


#include <algorithm>
#include <chrono>

namespace {
// Query and product name both pass through here, so the match ignores case.
QString folded(const QString &text) { return string_helper::sanitizeUppercase(text).toLower(); }
} // namespace

ProductCategoryViewModel::ProductCategoryViewModel(QObject *parent)
    : Store(QStringLiteral("_ProductCategoryViewModelBase"), parent)
{
}

PELLORY_STORE_SINGLETON(ProductCategoryViewModel)

QCoro::Task<> ProductCategoryViewModel::getProductCategories()
{
    ActionRun run(this, "getProductCategories");
    write_isServiceRequestLoading(true);
    write_isSearching(false);
    write_searchResults(std::vector<CatalogueProductModel>{});
    write_selectedProductCategory(std::nullopt);
    write_selectedProductCategoryName(std::nullopt);

    const std::vector<ProductCategoryModel> categories = co_await m_service.fetchAllProductCategories(Locator::get<AppViewModel>().defaultLanguageId(1));
    // An empty answer skips both writes: categories and directory stay as they were before the
    // call.
    if (!categories.empty()) {
        write_productCategories(categories);
        write_isServiceRequestLoading(false);
        // Categories holding 2, no and 3 products give 5 entries in category order; a product
        // listed in two categories appears twice.
        std::vector<CatalogueProductModel> directory;
        for (const auto &category : categories) {
            if (category.products)
                directory.insert(directory.end(), category.products->begin(), category.products->end());
        }
        write_productList(directory);
    }
    write_isSearching(false);
    // Covers the empty answer too, where the earlier write inside the branch is skipped.
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask ProductCategoryViewModel::getProductCategoriesAsync() { return getProductCategories(); }

QCoro::Task<> ProductCategoryViewModel::setSelectedProductCategory(QString categoryId)
{
    ActionRun run(this, "setSelectedProductCategory");
    write_updateProductList(true);
    write_selectedProductCategory(categoryId);
    // The list and the match are used up before the co_await below, since a load running meanwhile
    // can write productCategories.
    const auto &categories = productCategories();
    const auto match = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.id == categoryId; });
    if (match == categories.end()) {
        write_selectedProductCategoryProducts(std::nullopt);
    } else {
        // A category without a product list publishes null, one with an empty list publishes an
        // empty list.
        write_selectedProductCategoryProducts(match->products);
        const auto name = match->text ? string_helper::getText(*match->text) : std::nullopt;
        write_selectedProductCategoryName(name ? name->text : std::nullopt);
    }
    // Products and name are already written when this suspends; only the flag waits for the delay.
    co_await app_clock::delay(std::chrono::milliseconds(50));
    write_updateProductList(false);
}

QCoro::QmlTask ProductCategoryViewModel::setSelectedProductCategoryAsync(const QString &categoryId)
{
    return setSelectedProductCategory(categoryId);
}

QCoro::Task<> ProductCategoryViewModel::resetCatalogue()
{
    ActionRun run(this, "resetCatalogue");
    write_selectedProductCategory(std::nullopt);
    // Emptied before the fetch, so until an answer arrives productSearch returns early, even
    // though the old directory is still held.
    write_productCategories({});
    write_selectedProductCategoryProducts(std::nullopt);
    write_selectedProductCategoryName(std::nullopt);
    write_isLoadingCatalogue(true);
    co_await getProductCategories();
    write_isLoadingCatalogue(false);
    // A category chosen during the await may have set the name again.
    write_selectedProductCategoryName(std::nullopt);
}

QCoro::QmlTask ProductCategoryViewModel::resetCatalogueAsync() { return resetCatalogue(); }

void ProductCategoryViewModel::productSearch(const QString &query)
{
    ActionRun run(this, "productSearch");
    // Two characters end the search but leave the last results in place; three start one.
    if (query.size() < 3) {
        write_isSearching(false);
        return;
    }
    write_isSearching(true);
    if (productCategories().empty() || !productList())
        return;
    const QString wanted = folded(query);
    std::vector<CatalogueProductModel> results;
    for (const auto &product : *productList()) {
        // Only the first text is compared, whatever the current language; a product without one is
        // skipped.
        if (product.text && !product.text->empty() && product.text->front().text
            && folded(*product.text->front().text).contains(wanted))
            results.push_back(product);
    }
    // No match publishes an empty list, not null.
    write_searchResults(results);
}

void ProductCategoryViewModel::setIsSearching(bool)
{
    ActionRun run(this, "setIsSearching");
}

void ProductCategoryViewModel::setIsServiceLoading(bool loading)
{
    ActionRun run(this, "setIsServiceLoading");
    write_isServiceRequestLoading(loading);
}
