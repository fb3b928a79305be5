/*
 * Brings the shared stores into the state a test starts from by calling the services, blocking on
 * their answers and writing the results into the stores found through the Locator. Logging in
 * comes first, then the catalogue or a table; quiesceNetwork() lets the requests run out at the
 * end.
 */
#include "support/store_driving.h"

#include "core/init/di/locator.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace store_driving {

// After a failed login the new base URL stays written, but the token and the login flags are not
// touched here.
bool logIn(const QString &baseUrl, const QString &pin)
{
    auto &app = Locator::get<AppViewModel>();
    app.write_apiUrl(baseUrl);
    const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), pin));
    if (!auth || auth->accessToken.isEmpty())
        return false;
    app.write_token(auth->accessToken);
    // A fresh login: no session is left ended.
    app.write_sessionEnded(false);
    app.write_isAuth(true);
    return true;
}

bool logInWithCatalogue(const QString &baseUrl, const QString &pin)
{
    if (!logIn(baseUrl, pin))
        return false;
    Locator::get<AppViewModel>().write_initialData(QCoro::waitFor(AppService().getInitialData()));
    QCoro::waitFor(Locator::get<ProductCategoryViewModel>().getProductCategories());
    return true;
}

// Both selection fields are written only once the order is known to exist, so a false result
// leaves the earlier selection.
bool selectTable(const QString &tableId)
{
    const auto table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
    if (!table || !table->dineInOrder)
        return false;
    auto &tables = Locator::get<TableCategoryViewModel>();
    tables.write_selectedTable(tableId);
    tables.write_selectedTableData(table);
    return true;
}

// A finished reply still counts until it is deleted, as replies are found as children of the
// manager.
bool quiesceNetwork()
{
    // A reply that ends may start the next request of a chain: look again after a pause.
    for (int round = 0; round < 3; ++round) {
        if (!QTest::qWaitFor([] { return network_access::shared().findChildren<QNetworkReply *>().isEmpty(); }, 15000))
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace store_driving
