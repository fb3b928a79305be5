// Test-only: puts the catalogue, product, table and order stores into the states the catalogue
// and product screens read, as their actions would leave them.
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Builds a text list in a fixed order: English (language 1) at index 0, Greek (language 2) at
// index 1. size() and productRecord() add keys to these entries by index, so swapping them would
// put Greek abbreviations and descriptions on the English text.
Json texts(const std::string &en, const std::string &el)
{
    return Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}});
}

// One entry of a product's "Sizes". For example, size("s-fs", 3.0, "Small", "Μικρή") has just the
// id, the price and the two texts, while "s-bream-kg" at 48.0 with weighed set also gets IsWeight
// and a unit abbreviation in each language.
Json size(const std::string &id, double price, const std::string &en, const std::string &el, bool weighed = false)
{
    Json entry{{"ProductSizeId", id}, {"Price", price}, {"SizeText", texts(en, el)}};
    // An unweighed size has no IsWeight key at all, rather than one set to false.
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
    // Ids run from d1 to d60 and size ids from ds1 to ds60, each dessert with one portion at 4.5.
    // The colour is on the products; the category that takes them below has no "Color" key.
    Json desserts = Json::array();
    for (int i = 1; i <= 60; ++i)
        desserts.push_back(Json{{"Id", "d" + std::to_string(i)},
                                {"Text", texts("Dessert " + std::to_string(i), "Γλυκό " + std::to_string(i))},
                                {"Color", "#a64d79"},
                                {"HasModifiers", false},
                                {"HasWeight", false},
                                {"Sizes", Json::array({size("ds" + std::to_string(i), 4.5, "Portion", "Μερίδα")})}});
    // HasWeight has to agree with the sizes: it is true for p-bream and p-lamb, which have a size
    // per kilo, and false for the rest. Products that also appear in productRecord() share their
    // size ids and prices with it, so change both together. Of the drinks, p-cola has its own
    // ProductCategoryColor, while p-water has only its category's colour.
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

// The products as the product screen fetches them: the salad with extras and qualifiers (two of
// them deleted or inactive), fries with two sizes and an empty extras list, the bream sold by
// weight or by the portion.
Json productRecord(const std::string &id)
{
    // Adds descriptions and allergens to both languages. These texts are fixed and describe the
    // salad whatever name is passed in, so another product would need texts of its own.
    auto textsWithInfo = [](const std::string &en, const std::string &el) {
        Json list = texts(en, el);
        list[0]["ShortDescription"] = "Tomato, cucumber, onion, olives and feta";
        list[0]["LongDescription"] = "The village salad of the house, with extra-virgin olive oil from Crete.";
        list[0]["Allergens"] = "Milk";
        list[1]["ShortDescription"] = "Ντομάτα, αγγούρι, κρεμμύδι, ελιές και φέτα";
        list[1]["LongDescription"] = "Η χωριάτικη του σπιτιού, με εξαιρετικό παρθένο ελαιόλαδο Κρήτης.";
        list[1]["Allergens"] = "Γάλα";
        return list;
    };
    auto modifier = [](const std::string &modifierId, double price, const std::string &en, const std::string &el) {
        return Json{{"Id", modifierId}, {"Price", price}, {"Text", texts(en, el)}};
    };
    // Without a factor the PriceFactor key is left out, which differs from a factor of zero:
    // "q-no" carries 0.0, "q-side" carries no factor.
    auto qualifier = [](const std::string &qualifierId, std::optional<double> factor, const std::string &en, const std::string &el) {
        Json entry{{"Id", qualifierId}, {"Text", texts(en, el)}};
        if (factor)
            entry["PriceFactor"] = *factor;
        return entry;
    };
    if (id == "p-salad") {
        // The deleted qualifier and the inactive one are marked by different keys, Deleted set to
        // true and Active set to false. Both stand between "q-no" and "q-side" in the list, so
        // with them left out it reads q-extra, q-no, q-side.
        Json gone = qualifier("q-gone", 1.0, "Gone", "Διαγραμμένο");
        gone["Deleted"] = true;
        Json off = qualifier("q-off", 1.0, "Off", "Ανενεργό");
        off["Active"] = false;
        // The extras cover a whole price (2.0), fractions (0.5 and 0.7) and a free one, "m-onion"
        // at 0.
        return Json{{"Id", id}, {"Text", textsWithInfo("Greek salad", "Χωριάτικη σαλάτα")}, {"HasModifiers", true},
                    {"HasWeight", false}, {"Sizes", Json::array({size("s-salad", 8.5, "Regular", "Κανονικό")})},
                    {"Modifiers", Json::array({modifier("m-feta", 2.0, "Extra feta", "Έξτρα φέτα"),
                                               modifier("m-olives", 0.5, "Olives", "Ελιές"),
                                               modifier("m-onion", 0, "Onion", "Κρεμμύδι"),
                                               modifier("m-capers", 0.7, "Capers from Santorini", "Κάπαρη Σαντορίνης")})},
                    {"Qualifiers", Json::array({qualifier("q-extra", 1.5, "Extra", "Διπλό"),
                                                qualifier("q-no", 0.0, "Without", "Χωρίς"), gone, off,
                                                qualifier("q-side", std::nullopt, "On the side", "Στο πλάι")})}};
    }
    // "Modifiers" is present but empty here, while the bream and lamb records have no such key.
    // This keeps the empty list and the missing list apart as two cases.
    if (id == "p-fries")
        return Json{{"Id", id}, {"Text", texts("Fries", "Πατάτες τηγανητές")}, {"HasModifiers", false}, {"HasWeight", false},
                    {"Sizes", Json::array({size("s-fs", 3.0, "Small", "Μικρή"), size("s-fl", 4.5, "Large", "Μεγάλη")})},
                    {"Modifiers", Json::array()}};
    // The size per kilo comes first and the portion second, so the first size of this product is a
    // weighed one.
    if (id == "p-bream")
        return Json{{"Id", id}, {"Text", texts("Sea bream", "Τσιπούρα")}, {"HasModifiers", false}, {"HasWeight", true},
                    {"Sizes", Json::array({size("s-bream-kg", 48.0, "Per kilo", "Ανά κιλό", true),
                                          size("s-bream-portion", 16.0, "Portion", "Μερίδα")})}};
    // The only size is weighed, so unlike the bream there is no portion to choose instead.
    if (id == "p-lamb")
        return Json{{"Id", id}, {"Text", texts("Lamb chops by weight", "Παϊδάκια με το κιλό")}, {"HasModifiers", false},
                    {"HasWeight", true}, {"Sizes", Json::array({size("s-lamb-kg", 32.0, "Per kilo", "Ανά κιλό", true)})}};
    // Any other id gives a null JSON value. That includes products that are in the sample
    // catalogue, such as "p-tzatziki", "p-souvlaki" and "p-cola"; to show one of them on the
    // product screen, add a record for it above.
    return Json();
}

// The branch's order types (dine-in, takeaway, delivery; takeaway's default is the second),
// order origins and courses (0 "No course", then 1 to 3).
Json branchData()
{
    // Same shape and language order as texts().
    auto langTexts = [](const std::string &en, const std::string &el) {
        return Json::array({Json{{"Language", 1}, {"Text", en}}, Json{{"Language", 2}, {"Text", el}}});
    };
    // An origin names its default order type by Id, not by Value: origin 1 points to
    // "ot-takeaway", whose Value is 2, and origin 2 to "ot-dinein", whose Value is 1. Renaming an
    // order type means changing it in both lists.
    return Json{{"OrderTypes", Json::array({Json{{"Id", "ot-dinein"}, {"Value", 1}, {"Text", langTexts("Dine in", "Εστιατόριο")}},
                                            Json{{"Id", "ot-takeaway"}, {"Value", 2}, {"Text", langTexts("Takeaway", "Πακέτο")}},
                                            Json{{"Id", "ot-delivery"}, {"Value", 3}, {"Text", langTexts("Delivery", "Διανομή")}}})},
                {"OrderOrigins", Json::array({Json{{"Value", 1}, {"DefaultOrderTypeId", "ot-takeaway"}},
                                              Json{{"Value", 2}, {"DefaultOrderTypeId", "ot-dinein"}}})},
                {"PlateOrders", Json::array({Json{{"Value", 0}, {"Text", langTexts("No course", "Χωρίς σειρά")}},
                                             Json{{"Value", 1}, {"Text", langTexts("First", "Πρώτα")}},
                                             Json{{"Value", 2}, {"Text", langTexts("Second", "Δεύτερα")}},
                                             Json{{"Value", 3}, {"Text", langTexts("Third", "Τρίτα")}}})}};
}

} // namespace

// Drives the stores directly, with no network behind it. A case calls reset() first and then adds
// what it needs: a loaded catalogue, a chosen table, a product with its line, a cart, preferences
// or a language. The object keeps nothing itself, so all of this stays in the stores until the
// next reset(). A new method that writes another store field needs a matching line in reset(), or
// its value carries over into the next case.
class CatalogueTestControl : public QObject {
    Q_OBJECT

public:
    // Dine-in on a phone without a back end, no category loaded or chosen, no table, the default
    // display settings, automatic adding on, English, the branch's order types and courses.
    Q_INVOKABLE void reset()
    {
        // The loaded translations and the store's default language are separate, so both are set,
        // here and in setLanguage().
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
        auto &app = Locator::get<AppViewModel>();
        app.write_isAuth(true);
        // No back end: what the screens ask for fails at once.
        app.write_apiUrl(std::nullopt);
        app.write_token(std::nullopt);
        // The frame loads nothing of its own.
        app.write_initializeStarted(true);
        app.write_isMobile(true);
        app.write_isDark(false);
        app.write_mode(QStringLiteral("dineIn"));
        app.write_defaultLanguage(LanguageListModel{QStringLiteral("1"), QStringLiteral("en"), {}, {}});
        // Undoes what setPreference() changed in an earlier case.
        app.write_preferences(AppViewModel::initialPreferences());
        // Starts from a default-constructed model, so every setting other than autoAdd returns to
        // its default.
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
        // The loading flags are cleared along with the data; otherwise setLoadingCatalogue(true)
        // in one case would leave the next one loading.
        catalogue.write_isLoadingCatalogue(false);
        catalogue.write_updateProductList(false);
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedCategoryColor(std::nullopt);
        auto &orders = Locator::get<OrderViewModel>();
        // Undoes setAddingProduct(), which raises this flag and the next one together.
        orders.write_isLoading(false);
        orders.write_isAddingProduct(false);
        orders.write_loadingOrder(false);
        orders.write_currentTakeawayOrders({});
        orders.write_currentOrders({});
        orders.write_cartIdToCopy(std::nullopt);
        // Parsed anew on every reset. The result is dereferenced, so branchData() must stay
        // something InitialDataModel::fromJson accepts.
        app.write_initialData(*InitialDataModel::fromJson(branchData()));
        app.write_snackMessage(std::nullopt);
        // The chosen id and the table's data are two fields that chooseTable() sets together, so
        // they are cleared together.
        tables.write_selectedTable(std::nullopt);
        tables.write_selectedTableData(std::nullopt);
        tables.write_tableTags(std::nullopt);
        auto &products = Locator::get<ProductViewModel>();
        products.clearProduct();
        products.write_isLoading(false);
        products.write_showWeight(false);
        products.write_updatingProduct(false);
        products.write_isUpdatingProduct(false);
    }

    // The product screen's store holding `productId` (productRecord) and a line: a new one in
    // mode "view"; in mode "edit" the line `lineJson` (an order line's JSON, with a cart id of its
    // own unless it names one).
    Q_INVOKABLE void showProduct(const QString &productId, const QString &mode, const QString &lineJson = QString())
    {
        auto &products = Locator::get<ProductViewModel>();
        // Has to come before createCartProduct(), which takes no argument and so depends on what
        // the store already holds.
        products.write_product(CatalogueProductModel::fromJson(productRecord(productId.toStdString())));
        // Any mode other than "view" takes the edit path below.
        if (mode == u"view") {
            products.createCartProduct();
            return;
        }
        // With no line given, the edit starts from an empty object: showProduct("p-fries", "edit")
        // ends up with only ProductId "p-fries" and CartId "cart-edited".
        Json line = lineJson.isEmpty() ? Json::object() : Json::parse(lineJson.toStdString());
        // Overwrites a ProductId in the given line, so line and product always match. A CartId in
        // the line is kept.
        line["ProductId"] = productId.toStdString();
        if (!line.contains("CartId"))
            line["CartId"] = "cart-edited";
        products.write_cartProduct(OrderProductModel::fromJson(line));
    }

    // The product screen's line as it stands, as JSON text ("" for none).
    Q_INVOKABLE QString productLine() const
    {
        const auto &line = Locator::get<ProductViewModel>().cartProduct();
        // A line dumps to at least "{}", so the empty string can only mean that there is none.
        return line ? QString::fromStdString(line->toJson().dump()) : QString();
    }

    // Table `tableId` chosen in the dine-in service, its local order holding `lineJsons`.
    Q_INVOKABLE void chooseTable(const QString &tableId, const QStringList &lineJsons = {})
    {
        auto &tables = Locator::get<TableCategoryViewModel>();
        tables.write_selectedTable(tableId);
        // The table's data holds nothing but the id.
        TableModel table;
        table.id = tableId;
        tables.write_selectedTableData(table);
        // Without lines the local orders stay as they are, so choosing a table this way keeps an
        // order seeded earlier, for this table or another.
        if (lineJsons.isEmpty())
            return;
        Json order{{"DineInData", {{"TableId", tableId.toStdString()}}}, {"OrderProducts", Json::array()}};
        // Each text must be one complete JSON object, as it becomes an order line unchanged.
        for (const QString &line : lineJsons)
            order["OrderProducts"].push_back(Json::parse(line.toStdString()));
        // Replaces all local orders, so after a call with lines only this table has one.
        Locator::get<OrderViewModel>().write_currentOrders({*OrderModel::fromJson(order)});
    }

    // The lines of `tableId`'s local order as JSON texts, in order.
    Q_INVOKABLE QStringList tableLines(const QString &tableId) const
    {
        QStringList lines;
        // A table without a local order and an order without a product list both give an empty
        // result.
        if (const OrderModel *local = Locator::get<OrderViewModel>().currentOrderOf(tableId); local && local->orderProducts) {
            for (const auto &line : *local->orderProducts)
                lines.append(QString::fromStdString(line.toJson().dump()));
        }
        return lines;
    }

    Q_INVOKABLE void setTableTags(const QStringList &tags) { Locator::get<TableCategoryViewModel>().write_tableTags(tags); }

    // The whole window that shows `item`, popups included, saved as screenshots/<name>.
    Q_INVOKABLE bool shoot(QQuickItem *item, const QString &name)
    {
        // The checks run from left to right, so a null item or one outside a window gives false
        // before anything is grabbed. The path is relative to the working directory, and saving
        // does not create folders: without an existing "screenshots" folder the result is false.
        // The image format follows from the suffix of the name.
        return item && item->window() && item->window()->grabWindow().save(QStringLiteral("screenshots/") + name);
    }

    // The sample catalogue, as a successful load leaves it.
    Q_INVOKABLE void loadCatalogue()
    {
        std::vector<ProductCategoryModel> categories;
        // Gathers the products of all categories into one flat list, in catalogue order: 3
        // starters, 3 mains, 2 drinks and 60 desserts make 68.
        std::vector<CatalogueProductModel> directory;
        for (const auto &entry : sampleCatalogue()) {
            categories.push_back(*ProductCategoryModel::fromJson(entry));
            // The reference points into the last element and holds only until the next push_back,
            // so it is used up within this pass. Every sample category needs a "Products" list,
            // because it is dereferenced here.
            const auto &products = categories.back().products;
            directory.insert(directory.end(), products->begin(), products->end());
        }
        auto &catalogue = Locator::get<ProductCategoryViewModel>();
        // The categories and the flat product list are separate fields and are written together so
        // that they agree. No category is selected by this.
        catalogue.write_productCategories(categories);
        catalogue.write_productList(ProductList(directory));
    }

    Q_INVOKABLE void setPreference(const QString &name, const QVariant &value)
    {
        auto &app = Locator::get<AppViewModel>();
        // Changes one field in a copy and writes the whole model back, so preferences set by
        // earlier calls remain. An unknown name writes the model back unchanged and reports
        // nothing, unlike AppStoreControl::set(), which returns false.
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
        // The model takes the id first and this method takes the code first: setLanguage("el",
        // "2") stores id "2" and code "el".
        Locator::get<AppViewModel>().write_defaultLanguage(LanguageListModel{id, code, {}, {}});
    }

    Q_INVOKABLE void setLoadingCatalogue(bool loading) { Locator::get<ProductCategoryViewModel>().write_isLoadingCatalogue(loading); }
    Q_INVOKABLE void setAddingProduct(bool adding)
    {
        // Sets both order flags alike; loadingOrder, a third flag, is not touched.
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_isLoading(adding);
        orders.write_isAddingProduct(adding);
    }

    // The takeaway cart holding one order: {firstName, lastName, hasInvoice, callName}.
    Q_INVOKABLE void fillCart(const QVariantMap &order)
    {
        Json record{{"OrderProducts", Json::array()}};
        // The last name decides whether there is a customer at all: a first name or invoice flag
        // on its own is ignored. With a last name only, the first name becomes an empty string and
        // HasInvoice false.
        if (order.contains("lastName"))
            record["Customer"] = Json{{"FirstName", order.value("firstName").toString()},
                                      {"LastName", order.value("lastName").toString()},
                                      {"HasInvoice", order.value("hasInvoice").toBool()}};
        // Independent of the customer, so an order can have both, either one or neither.
        if (order.contains("callName"))
            record["TakeAwayData"] = Json{{"CallName", order.value("callName").toString()}};
        // Replaces the cart, so it holds exactly this one order, without products.
        Locator::get<OrderViewModel>().write_currentTakeawayOrders({*OrderModel::fromJson(record)});
    }
};

static void registerCatalogueTestControl()
{
    // Shares its module name and version with CatalogueBackendControl, so a single import gives
    // QML both. The engine creates the object on first use and owns it.
    qmlRegisterSingletonType<CatalogueTestControl>("PelloryCatalogueTest", 1, 0, "CatalogueTestControl",
                                                   [](QQmlEngine *, QJSEngine *) { return new CatalogueTestControl; });
}
// Registers the type during application start-up, with no call needed from a main function.
Q_COREAPP_STARTUP_FUNCTION(registerCatalogueTestControl)

#include "catalogue_test_control.moc"
