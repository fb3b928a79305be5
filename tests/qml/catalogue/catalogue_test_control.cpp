// Test-only: puts the catalogue, product and order stores into the states the catalogue and
// product screens read, as their actions would leave them.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/order/viewmodel/order_viewmodel.h"
#include "features/product/viewmodel/product_viewmodel.h"
#include "features/product_categories/viewmodel/product_category_viewmodel.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

Json texts(const std::string &en, const std::string &el)
{
    return Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}});
}

Json size(const std::string &id, double price, const std::string &en, const std::string &el, bool weighed = false)
{
    Json entry{{"ProductSizeId", id}, {"Price", price}, {"SizeText", texts(en, el)}};
    if (weighed) {
        entry["IsWeight"] = true;
        entry["SizeText"][0]["Abbreviation"] = "kg";
        entry["SizeText"][1]["Abbreviation"] = "κιλό";
    }
    return entry;
}

// The sample catalogue: starters (orange), mains (red, a weighed fish), drinks (blue, products
// with their own category colour) and a long category of 60 numbered desserts without colour.
Json sampleCatalogue()
{
    Json desserts = Json::array();
    for (int i = 1; i <= 60; ++i)
        desserts.push_back(Json{{"Id", "d" + std::to_string(i)},
                                {"Text", texts("Dessert " + std::to_string(i), "Γλυκό " + std::to_string(i))},
                                {"Color", "#a64d79"},
                                {"HasModifiers", false},
                                {"HasWeight", false},
                                {"Sizes", Json::array({size("ds" + std::to_string(i), 4.5, "Portion", "Μερίδα")})}});
    return Json::array({
        Json{{"Id", "c-starters"}, {"Color", "#e69138"}, {"Text", texts("Starters", "Ορεκτικά")},
             {"Products", Json::array({
                  Json{{"Id", "p-tzatziki"}, {"Text", texts("Tzatziki", "Τζατζίκι")}, {"HasModifiers", false}, {"HasWeight", false},
                       {"Sizes", Json::array({size("s-tz", 4.5, "Regular", "Κανονικό")})}},
                  Json{{"Id", "p-salad"}, {"Text", texts("Greek salad", "Χωριάτικη σαλάτα")}, {"HasModifiers", true}, {"HasWeight", false},
                       {"Sizes", Json::array({size("s-salad", 8.5, "Regular", "Κανονικό")})}},
                  Json{{"Id", "p-fries"}, {"Text", texts("Fries", "Πατάτες τηγανητές")}, {"HasModifiers", false}, {"HasWeight", false},
                       {"Sizes", Json::array({size("s-fs", 3.0, "Small", "Μικρή"), size("s-fl", 4.5, "Large", "Μεγάλη")})}}})}},
        Json{{"Id", "c-mains"}, {"Color", "#cc4125"}, {"Text", texts("Mains", "Κυρίως πιάτα")},
             {"Products", Json::array({
                  Json{{"Id", "p-bream"}, {"Text", texts("Sea bream", "Τσιπούρα")}, {"HasModifiers", false}, {"HasWeight", true},
                       {"Sizes", Json::array({size("s-bream-kg", 48.0, "Per kilo", "Ανά κιλό", true),
                                             size("s-bream-portion", 16.0, "Portion", "Μερίδα")})}},
                  Json{{"Id", "p-lamb"}, {"Text", texts("Lamb chops by weight", "Παϊδάκια με το κιλό")}, {"HasModifiers", false},
                       {"HasWeight", true}, {"Sizes", Json::array({size("s-lamb-kg", 32.0, "Per kilo", "Ανά κιλό", true)})}},
                  Json{{"Id", "p-souvlaki"}, {"Text", texts("Souvlaki", "Σουβλάκι")}, {"HasModifiers", true}, {"HasWeight", false},
                       {"Sizes", Json::array({size("s-souv", 3.2, "Regular", "Κανονικό")})}}})}},
        Json{{"Id", "c-drinks"}, {"Color", "#3c78d8"}, {"Text", texts("Drinks", "Ποτά")},
             {"Products", Json::array({
                  Json{{"Id", "p-cola"}, {"Text", texts("Cola", "Κόλα")}, {"ProductCategoryColor", "#f1c232"},
                       {"HasModifiers", false}, {"HasWeight", false}, {"Sizes", Json::array({size("s-cola", 2.5, "Can", "Κουτί")})}},
                  Json{{"Id", "p-water"}, {"Text", texts("Water", "Νερό")}, {"HasModifiers", false}, {"HasWeight", false},
                       {"Sizes", Json::array({size("s-water", 1.0, "Small", "Μικρό")})}}})}},
        Json{{"Id", "c-desserts"}, {"Text", texts("Desserts of the house and sweet treats", "Γλυκά του σπιτιού και λιχουδιές")},
             {"Products", desserts}},
    });
}

} // namespace

class CatalogueTestControl : public QObject {
    Q_OBJECT

public:
    // Dine-in on a phone, no category loaded or chosen, the default display settings, automatic
    // adding on, English.
    Q_INVOKABLE void reset()
    {
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
        auto &app = Locator::get<AppViewModel>();
        app.write_isAuth(true);
        // The frame loads nothing of its own.
        app.write_initializeStarted(true);
        app.write_isMobile(true);
        app.write_isDark(false);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_defaultLanguage(LanguageListModel{QStringLiteral("1"), QStringLiteral("en"), {}, {}});
        app.write_preferences(AppViewModel::initialPreferences());
        AppSettingsModel settings;
        settings.autoAdd = true;
        app.write_appSettings(settings);
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        catalogue.write_productCategories({});
        catalogue.write_productList(std::nullopt);
        catalogue.write_selectedProductCategory(std::nullopt);
        catalogue.write_selectedProductCategoryProducts(std::nullopt);
        catalogue.write_isSearching(false);
        catalogue.write_searchResults(std::nullopt);
        catalogue.write_isLoadingCatalogue(false);
        catalogue.write_updateProductList(false);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedCategoryColor(std::nullopt);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_isLoading(false);
        orders.write_isAddingProduct(false);
        orders.write_loadingOrder(false);
        orders.write_currentTakeawayOrders({});
    }

    // The sample catalogue, as a successful load leaves it.
    Q_INVOKABLE void loadCatalogue()
    {
        std::vector<ProductCategoryModel> categories;
        std::vector<CatalogueProductModel> directory;
        for (const auto &entry : sampleCatalogue()) {
            categories.push_back(*ProductCategoryModel::fromJson(entry));
            const auto &products = categories.back().products;
            directory.insert(directory.end(), products->begin(), products->end());
        }
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        catalogue.write_productCategories(categories);
        catalogue.write_productList(ProductList(directory));
    }

    Q_INVOKABLE void setPreference(const QString &name, const QVariant &value)
    {
        auto &app = Locator::get<AppViewModel>();
        PreferencesModel preferences = app.preferences();
        if (name == u"productIsUppercase") preferences.productIsUppercase = value.toBool();
        else if (name == u"productIsBold") preferences.productIsBold = value.toBool();
        else if (name == u"categoryIsUppercase") preferences.categoryIsUppercase = value.toBool();
        else if (name == u"itemSize") preferences.itemSize = value.toDouble();
        app.write_preferences(preferences);
    }

    Q_INVOKABLE void setLanguage(const QString &code, const QString &id)
    {
        Lang::load(LangLocale{code, std::nullopt, std::nullopt});
        Locator::get<AppViewModel>().write_defaultLanguage(LanguageListModel{id, code, {}, {}});
    }

    Q_INVOKABLE void setLoadingCatalogue(bool loading) { Locator::get<ProductCategoryViewModel>().write_isLoadingCatalogue(loading); }
    Q_INVOKABLE void setAddingProduct(bool adding)
    {
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_isLoading(adding);
        orders.write_isAddingProduct(adding);
    }

    // The takeaway cart holding one order: {firstName, lastName, hasInvoice, callName}.
    Q_INVOKABLE void fillCart(const QVariantMap &order)
    {
        Json record{{"OrderProducts", Json::array()}};
        if (order.contains("lastName"))
            record["Customer"] = Json{{"FirstName", order.value("firstName").toString()},
                                      {"LastName", order.value("lastName").toString()},
                                      {"HasInvoice", order.value("hasInvoice").toBool()}};
        if (order.contains("callName"))
            record["TakeAwayData"] = Json{{"CallName", order.value("callName").toString()}};
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({*OrderModel::fromJson(record)});
    }
};

static void registerCatalogueTestControl()
{
    qmlRegisterSingletonType<CatalogueTestControl>("PelloryCatalogueTest", 1, 0, "CatalogueTestControl",
                                                   [](QQmlEngine *, QJSEngine *) { return new CatalogueTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerCatalogueTestControl)

#include "catalogue_test_control.moc"
