// How often the catalogue is fetched: once per login and once per refresh the user asks for,
// however many screens that need it open meanwhile, and the records held once. Counted on the
// sample back end's recorded requests.
#include "app/store_registry.h"
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "support/sample_backend.h"
#include "support/screen_driver.h"
#include "support/store_peer.h"

#include <QQuickItem>
#include <QTest>

namespace {

const QString cataloguePath = QStringLiteral("ProductCategory/GetAll");

} // namespace

class TestCatalogueLoads : public QObject {
    Q_OBJECT

    StorePeer peer;

    ProductCategoryViewModel &catalogue() { return Locator::get<ProductCategoryViewModel>(); }
    AppViewModel &app() { return Locator::get<AppViewModel>(); }

    // The catalogue requests since the last clear, as "<query>" ("lng=1").
    QStringList catalogueRequests()
    {
        QStringList found;
        for (const auto &request : peer.backend.requests()) {
            if (json::textAt(request, "Path") == cataloguePath)
                found.append(json::textAt(request, "Query").value_or(QString()));
        }
        return found;
    }

    void waitUntilLoaded()
    {
        QTRY_VERIFY(catalogue().hasProductCategories() && !catalogue().isServiceRequestLoading());
        QVERIFY(peer.settle());
    }

private slots:
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }

    void init() { QVERIFY(peer.resetAndLogIn()); }

    // What the start path and the screens of a login ask for at once: the login's own load, the
    // wide catalogue when it is made, the receipts grid. One request serves them all, and every
    // product record exists once: the directory and the chosen category show the category's own.
    void loadsAskedForTogetherShareOneRequest()
    {
        catalogue().markCatalogueOutdated();
        auto first = catalogue().getProductCategories();
        auto second = catalogue().getProductCategories();
        auto third = catalogue().getProductCategories();
        QCoro::waitFor(std::move(third));
        QVERIFY(first.isReady() && second.isReady());
        waitUntilLoaded();
        QCOMPARE(catalogueRequests(), QStringList{"lng=1"});
        QVERIFY(!catalogue().isServiceRequestLoading());

        const ProductCategoryModel &category = catalogue().productCategories()[0];
        QVERIFY(category.products && !category.products->empty());
        QCOMPARE(&catalogue().productList()->front(), &category.products->front());
        QCoro::waitFor(catalogue().setSelectedProductCategory(*category.id));
        QCOMPARE(&catalogue().selectedProductCategoryProducts()->front(), &category.products->front());
    }

    // After one load, by what comes next: the number of further requests, and whether the
    // categories are the ones already held.
    void whatFetchesAgain_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("sameCatalogue");

        QTest::newRow("a screen opens") << "screen" << QStringList() << true;
        QTest::newRow("the catalogue page is chosen again") << "reset" << QStringList() << true;
        QTest::newRow("pull to refresh") << "refresh" << QStringList{"lng=1"} << false;
        QTest::newRow("another language") << "language" << QStringList{"lng=2"} << false;
        QTest::newRow("a new login") << "login" << QStringList{"lng=1"} << false;
    }

    void whatFetchesAgain()
    {
        QFETCH(QString, next);
        QFETCH(QStringList, requests);
        QFETCH(bool, sameCatalogue);

        QCoro::waitFor(catalogue().getProductCategories());
        const ProductCategoryModel *held = &catalogue().productCategories()[0];
        QCoro::waitFor(catalogue().setSelectedProductCategory(*held->id));
        catalogue().productSearch(QStringLiteral("Μου"));
        QVERIFY(peer.backend.clearRequests());

        if (next == QLatin1String("screen")) {
            QCoro::waitFor(catalogue().getProductCategories());
        } else if (next == QLatin1String("reset")) {
            QCoro::waitFor(catalogue().resetCatalogue());
        } else if (next == QLatin1String("refresh")) {
            QCoro::waitFor(catalogue().refreshCatalogue());
        } else if (next == QLatin1String("language")) {
            LanguageListModel english;
            english.id = QStringLiteral("2");
            english.code = QStringLiteral("en");
            app().write_defaultLanguage(english);
            QCoro::waitFor(catalogue().resetCatalogue());
        } else {
            catalogue().markCatalogueOutdated();
            QCoro::waitFor(catalogue().getProductCategories());
        }

        QCOMPARE(catalogueRequests(), requests);
        QVERIFY(catalogue().hasProductCategories());
        QCOMPARE(&catalogue().productCategories()[0] == held, sameCatalogue);
        // Whichever way it came, the catalogue is back to no category and no search.
        QVERIFY(!catalogue().selectedProductCategory());
        QVERIFY(!catalogue().isSearching());
        QVERIFY(!catalogue().isLoadingCatalogue());
    }

    // A load that failed holds nothing: the next screen asks again rather than keeping an empty
    // or stale catalogue for good.
    void aFailedLoadIsAskedForAgain()
    {
        QVERIFY(peer.backend.force(Json{{"Path", cataloguePath.toStdString()}, {"Status", 500}, {"Body", {{"ErrorCode", "InternalError"}}}}));
        QCoro::waitFor(catalogue().resetCatalogue());
        QVERIFY(!catalogue().hasProductCategories());
        QCoro::waitFor(catalogue().getProductCategories());
        QVERIFY(catalogue().hasProductCategories());
        QCOMPARE(catalogueRequests().size(), 2);
    }

    // A waiter logs in at a wide terminal, as the lead counted it: the catalogue opens (takeaway,
    // the default), then the receipts, the table plan and the catalogue again. The back end is
    // asked for the catalogue once; after a log-out and a new login, once more.
    void oneLoadPerLogin()
    {
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        peer.env.clearSettings();
        QVERIFY(auth_utils::setApiUrl(peer.backend.baseUrl()));
        QVERIFY(peer.backend.clearRequests());
        ScreenDriver screen;
        QVERIFY(screen.load(1280, 800));

        const auto logIn = [&] {
            QVERIFY2(screen.waitFor(QStringLiteral("key1"), 10000), "PIN keypad");
            QVERIFY(screen.typeKeys(QStringLiteral("key"), {"1", "1", "1", "1"}));
            QVERIFY(screen.waitUntil([&] { return screen.topScreen() == QStringLiteral("appView"); }, 15000));
            QVERIFY(screen.waitFor(QStringLiteral("categoryTile"), 10000));
        };
        logIn();
        for (const char *page : {"nav_6", "nav_0", "nav_1"}) {
            QVERIFY2(screen.tap(QString::fromLatin1(page)), page);
            QVERIFY(peer.settle());
        }
        QVERIFY(screen.waitFor(QStringLiteral("categoryTile"), 10000));
        QCOMPARE(catalogueRequests().size(), 1);

        QVERIFY(screen.tap(QStringLiteral("settingsButton")));
        QVERIFY(screen.tap(QStringLiteral("logOutEntry")));
        QVERIFY(screen.waitUntil([&] { return screen.find(QStringLiteral("logOutOk")) || screen.find(QStringLiteral("key1")); }, 10000));
        if (screen.find(QStringLiteral("logOutOk")))
            QVERIFY(screen.tap(QStringLiteral("logOutOk")));
        logIn();
        QVERIFY(peer.settle());
        QCOMPARE(catalogueRequests().size(), 2);
        screen.unload();
    }
};

QTEST_MAIN(TestCatalogueLoads)
#include "tst_catalogue_loads.moc"
