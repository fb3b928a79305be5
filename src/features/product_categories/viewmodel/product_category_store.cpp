#include "features/product_categories/viewmodel/product_category_store.h"

#include "core/helpers/clock.h"
#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"


#include <QCoroSignal>

#include <algorithm>
#include <chrono>

ProductCategoryViewModel::ProductCategoryViewModel(QObject *parent)
    : Store(QStringLiteral("_ProductCategoryViewModelBase"), parent)
{
    // A new directory drops the index of the old one at once (it would keep the old catalogue's
    // records alive); the new one is indexed when it is first searched or looked up in.
    connect(this, &ProductCategoryViewModel::productListChanged, this, [this] {
        if (m_indexedList) {
            m_indexedList.reset();
            m_foldedNames = QString();
            m_nameStarts = {};
            m_positionOfId = {};
            m_shownMatches.clear();
            m_lastSearch.clear();
            m_lastMatches.clear();
        }
    });
}

void ProductCategoryViewModel::indexProductNames()
{
    m_foldedNames.clear();
    m_nameStarts.clear();
    m_positionOfId.clear();
    m_shownMatches.clear();
    m_lastSearch.clear();
    m_lastMatches.clear();
    m_indexedList = productList();
    if (!productList())
        return;
    const ProductList &directory = *productList();
    m_nameStarts.reserve(directory.size() + 1);
    for (std::uint32_t i = 0; i < directory.size(); ++i) {
        const CatalogueProductModel &product = directory[i];
        m_nameStarts.push_back(m_foldedNames.size());
        // The first text, not the current language's; a product without one never matches.
        if (product.text && !product.text->empty() && product.text->front().text)
            m_foldedNames += string_helper::searchFold(*product.text->front().text);
        m_foldedNames += QChar(u'\0');
        if (product.id && !m_positionOfId.contains(*product.id))
            m_positionOfId.insert(*product.id, i);
    }
    m_nameStarts.push_back(m_foldedNames.size());
}

void ProductCategoryViewModel::followDirectory() const
{
    // The index follows the directory whoever wrote it, on first use rather than at the load: a
    // big menu is drawn sooner, and a search or a lookup never reads a stale index.
    if (m_indexedList != productList())
        const_cast<ProductCategoryViewModel *>(this)->indexProductNames();
}

const CatalogueProductModel *ProductCategoryViewModel::productById(const QString &productId) const
{
    followDirectory();
    const auto found = m_positionOfId.constFind(productId);
    return found == m_positionOfId.cend() ? nullptr : &(*productList())[*found];
}

PELLORY_STORE_SINGLETON(ProductCategoryViewModel)

QCoro::Task<> ProductCategoryViewModel::getProductCategories() { return loadCatalogue(Load::whenNeeded); }

QCoro::Task<> ProductCategoryViewModel::refreshCatalogue() { return loadCatalogue(Load::always); }

QCoro::QmlTask ProductCategoryViewModel::refreshCatalogueAsync() { return refreshCatalogue(); }

bool ProductCategoryViewModel::needsFetch() const
{
    // Only the catalogue this store fetched counts as held: one written in by anyone else (a test
    // laying out a small menu) is not that language's catalogue.
    return productCategories().empty() || !(productCategories() == m_fetchedCatalogue)
        || m_heldLanguage != catalogueLanguage();
}

QCoro::Task<> ProductCategoryViewModel::loadCatalogue(Load load)
{
    ActionRun run(this, "getProductCategories");
    write_isServiceRequestLoading(true);
    write_isSearching(false);
    write_searchResults(ProductList());
    m_shownMatches.clear();
    write_selectedProductCategory(std::nullopt);
    write_selectedProductCategoryName(std::nullopt);

    const int language = catalogueLanguage();
    const auto inFlight = [this, language] { return std::ranges::find(m_requestsInFlight, language) != m_requestsInFlight.end(); };
    if (load == Load::whenNeeded && inFlight()) {
        // The catalogue another screen asked for is on its way: a second request of it would only
        // hold a second copy of the whole menu in memory at the same time.
        while (inFlight())
            co_await qCoro(this, &ProductCategoryViewModel::catalogueRequestEnded);
    } else if (load == Load::always || needsFetch()) {
        m_requestsInFlight.push_back(language);
        std::vector<ProductCategoryModel> categories = co_await m_service.fetchAllProductCategories(language);
        m_requestsInFlight.erase(std::ranges::find(m_requestsInFlight, language));
        if (!categories.empty()) {
            // The answer moves into the store and the directory points into it: every product
            // record exists once, however many lists show it.
            CategoryList catalogue(std::move(categories));
            ProductList directory = ProductList::directoryOf(catalogue);
            write_productCategories(std::move(catalogue));
            write_isServiceRequestLoading(false);
            write_productList(std::move(directory));
            m_fetchedCatalogue = productCategories();
            m_heldLanguage = language;
        }
        Q_EMIT catalogueRequestEnded();
    }
    write_isSearching(false);
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask ProductCategoryViewModel::getProductCategoriesAsync() { return getProductCategories(); }

QCoro::Task<> ProductCategoryViewModel::setSelectedProductCategory(QString categoryId)
{
    ActionRun run(this, "setSelectedProductCategory");
    write_updateProductList(true);
    write_selectedProductCategory(categoryId);
    const auto &categories = productCategories();
    const auto match = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.id == categoryId; });
    if (match == categories.end()) {
        write_selectedProductCategoryProducts(std::nullopt);
    } else {
        write_selectedProductCategoryProducts(match->products ? std::optional(ProductList::productsOf(productCategories(), *match))
                                                              : std::nullopt);
        const auto name = match->text ? string_helper::getText(*match->text) : std::nullopt;
        write_selectedProductCategoryName(name ? name->text : std::nullopt);
    }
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
    // A catalogue that is held in the current language is not fetched again, so it stays.
    if (needsFetch())
        write_productCategories({});
    write_selectedProductCategoryProducts(std::nullopt);
    write_selectedProductCategoryName(std::nullopt);
    write_isLoadingCatalogue(true);
    co_await getProductCategories();
    write_isLoadingCatalogue(false);
    write_selectedProductCategoryName(std::nullopt);
}

QCoro::QmlTask ProductCategoryViewModel::resetCatalogueAsync() { return resetCatalogue(); }

void ProductCategoryViewModel::productSearch(const QString &query)
{
    ActionRun run(this, "productSearch");
    if (query.size() < 3) {
        write_isSearching(false);
        return;
    }
    write_isSearching(true);
    if (productCategories().empty() || !productList())
        return;
    followDirectory();
    // The names were folded once at the load; a keystroke folds the query and scans them all in
    // one pass, skipping to the next name after each hit.
    const QString wanted = string_helper::searchFold(query);
    std::vector<std::uint32_t> matches;
    const QStringView names(m_foldedNames);
    if (wanted.contains(QChar(u'\0'))) {
        // No name holds a NUL.
    } else if (!m_lastSearch.isEmpty() && wanted.contains(m_lastSearch)) {
        // Typing on: only the names that held the last query can hold this one.
        for (const std::uint32_t i : m_lastMatches) {
            if (names.sliced(m_nameStarts[i], m_nameStarts[i + 1] - m_nameStarts[i]).contains(wanted))
                matches.push_back(i);
        }
    } else {
        qsizetype from = 0;
        while ((from = names.indexOf(wanted, from)) >= 0) {
            const auto next = std::upper_bound(m_nameStarts.begin(), m_nameStarts.end(), from);
            matches.push_back(std::uint32_t(next - m_nameStarts.begin() - 1));
            from = *next;
        }
    }
    m_lastSearch = wanted;
    m_lastMatches = matches;
    // The same products as shown already: nothing to tell.
    if (searchResults() && matches == m_shownMatches)
        return;
    write_searchResults(productList()->selection(matches));
    m_shownMatches = std::move(matches);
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
