#pragma once
// The catalogue: every category with its products, loaded at once, and a local product search.
#include "core/init/di/store.h"
#include "core/models/product_categories/product_categories_model.h"
#include "features/product_categories/service/product_categories_service.h"
#include "features/product_categories/viewmodel/category_list_model.h"
#include "features/product_categories/viewmodel/product_list_model.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <QHash>

#include <vector>

class QQmlEngine;
class QJSEngine;

class ProductCategoryViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Shared with productList, the chosen category's products, the search results and the grids.
    PELLORY_VALUE_STATE(CategoryList, productCategories)
    PELLORY_STATE(bool, isServiceRequestLoading, false)
    PELLORY_OPTIONAL_STATE(QString, selectedProductCategory)
    PELLORY_OPTIONAL_STATE(QString, selectedProductCategoryName)
    // Every product of every category, in catalogue order; kept through reloads.
    PELLORY_OPTIONAL_STATE(ProductList, productList)
    PELLORY_OPTIONAL_STATE(ProductList, selectedProductCategoryProducts)
    PELLORY_STATE(bool, isSearching, false)
    PELLORY_STATE(bool, isLoadingCatalogue, false)
    // A 50 ms pulse on every category choice: the product grid scrolls back to its top.
    PELLORY_STATE(bool, updateProductList, false)
    // A selection of productList: the matching products share its records.
    PELLORY_OPTIONAL_STATE(ProductList, searchResults)
    // Whether a catalogue is held, for views that need no more of it: productCategories reaches
    // QML as a copy of the whole catalogue.
    Q_PROPERTY(bool hasProductCategories READ hasProductCategories NOTIFY productCategoriesChanged STORED false)
    // Whether a product directory is held, notified with every new one: what a binding that looks
    // products up by id follows. productList reaches QML as a copy of every product.
    Q_PROPERTY(bool hasProductList READ hasProductList NOTIFY productListChanged STORED false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ProductCategoryViewModel(QObject *parent);
    static ProductCategoryViewModel *create(QQmlEngine *, QJSEngine *);

    // The whole catalogue in the current language, for a screen or store that needs it. The store
    // decides whether that takes a request: a catalogue already held in that language serves as it
    // is, and a load already on its way is waited for rather than sent again, so however many
    // screens open at once the catalogue is fetched once. A failed load keeps what is shown.
    QCoro::Task<> getProductCategories();
    Q_INVOKABLE QCoro::QmlTask getProductCategoriesAsync();
    // Fetches the catalogue whatever is held: the user asked for it (pull to refresh), or a new
    // login begins.
    QCoro::Task<> refreshCatalogue();
    Q_INVOKABLE QCoro::QmlTask refreshCatalogueAsync();
    // The catalogue held stays on screen, but the next getProductCategories fetches it again: a
    // new login may find another menu on the back end.
    void markCatalogueOutdated()
    {
        m_fetchedCatalogue = CategoryList();
        m_heldLanguage.reset();
    }
    QCoro::Task<> setSelectedProductCategory(QString categoryId);
    Q_INVOKABLE QCoro::QmlTask setSelectedProductCategoryAsync(const QString &categoryId);
    // Back to no category chosen and no search, with the catalogue as getProductCategories gives
    // it: forgotten and loaded again when it has to be fetched (the busy indicator shows
    // meanwhile), else kept as it is.
    QCoro::Task<> resetCatalogue();
    Q_INVOKABLE QCoro::QmlTask resetCatalogueAsync();

    // Searches product names from three characters on (Greek accents and case folded).
    Q_INVOKABLE void productSearch(const QString &query);
    // Changes nothing: an empty search ends the search.
    Q_INVOKABLE void setIsSearching(bool searching);
    Q_INVOKABLE void setIsServiceLoading(bool loading);

    bool hasProductCategories() const { return !productCategories().empty(); }
    bool hasProductList() const { return productList().has_value(); }

    // The first product of the directory with `productId`, or nullptr.
    const CatalogueProductModel *productById(const QString &productId) const;
    // The language the catalogue is read in (the back end's id); handed in where the stores are
    // built. Without one, the catalogue is read in language 1.
    void setCatalogueLanguage(std::function<int()> languageId) { m_catalogueLanguage = std::move(languageId); }

Q_SIGNALS:
    // A catalogue request has been answered (or has failed).
    void catalogueRequestEnded();

private:
    enum class Load { whenNeeded, always };
    QCoro::Task<> loadCatalogue(Load load);
    // Whether getProductCategories in the current language would fetch.
    bool needsFetch() const;
    void indexProductNames();
    // Indexes the directory when it is not the one indexed last.
    void followDirectory() const;

    int catalogueLanguage() const { return m_catalogueLanguage ? m_catalogueLanguage() : 1; }

    std::function<int()> m_catalogueLanguage;
    ProductCategoriesService m_service;
    // The catalogue this store fetched last and the language it was fetched in; none when the
    // next load must fetch.
    CategoryList m_fetchedCatalogue;
    std::optional<int> m_heldLanguage;
    // The languages of the catalogue requests under way.
    std::vector<int> m_requestsInFlight;
    // The first name of each product of productList, folded for the search and each followed by
    // a NUL, in one text: a keystroke is one scan of it. m_nameStarts[i] is where product i's
    // name begins (one more entry marks the end).
    QString m_foldedNames;
    std::vector<qsizetype> m_nameStarts;
    // Position in productList of the first product of each id.
    QHash<QString, std::uint32_t> m_positionOfId;
    // The directory the index above was built from.
    std::optional<ProductList> m_indexedList;
    // Positions in productList of what searchResults holds after a search.
    std::vector<std::uint32_t> m_shownMatches;
    // The last folded query scanned and the positions of the names that held it.
    QString m_lastSearch;
    std::vector<std::uint32_t> m_lastMatches;
};
