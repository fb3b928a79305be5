/*
 * Lets QML tests write app store fields by name, and set the connection state and the takeaway
 * cart. set() compares the name with a fixed chain, converts the variant to that field's type and
 * writes it; an unknown name writes nothing and returns false. Null clears only the optional
 * fields, while the others take whatever the variant converts to. The other two methods bypass the
 * app store and go to the connectivity object and the order store.
 */
#include "app_store_control.h"

#include "core/init/di/locator.h"
#include "core/helpers/json.h"
#include "core/platform/connectivity.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"

namespace {
// An invalid variant (undefined in QML) and a null one both become nullopt.
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}
} // namespace

bool AppStoreControl::set(const QString &field, const QVariant &value)
{
    auto &app = Locator::get<AppViewModel>();
    if (field == u"isAuth") app.write_isAuth(value.toBool());
    else if (field == u"isDark") app.write_isDark(value.toBool());
    else if (field == u"isMobile") app.write_isMobile(value.toBool());
    else if (field == u"isLoading") app.write_isLoading(value.toBool());
    else if (field == u"mode") app.write_mode(value.toString());
    else if (field == u"selectedIndex") app.write_selectedIndex(value.toInt());
    else if (field == u"version") app.write_version(value.toString());
    else if (field == u"apiUrl") app.write_apiUrl(optionalText(value));
    else if (field == u"branchName") app.write_branchName(value.toString());
    else if (field == u"fullName") app.write_fullName(value.toString());
    else if (field == u"userRights") app.write_userRights(value.toStringList());
    else if (field == u"showEndOfShift") app.write_showEndOfShift(value.toBool());
    else if (field == u"showCashierDeposit") app.write_showCashierDeposit(value.toBool());
    else if (field == u"activeNavItems") {
        // Null clears the field, while an empty list is stored as a list without ids.
        if (!value.isValid() || value.isNull()) {
            app.write_activeNavItems(std::nullopt);
        } else {
            QList<int> ids;
            for (const QVariant &id : value.toList())
                ids.append(id.toInt());
            app.write_activeNavItems(ids);
        }
    } else if (field == u"defaultLanguage") {
        if (!value.isValid() || value.isNull()) {
            app.write_defaultLanguage(std::nullopt);
        } else {
            const QVariantMap map = value.toMap();
            // A key absent from the map gives an invalid variant, so {code: "el"} leaves the id as
            // nullopt.
            app.write_defaultLanguage(LanguageListModel{optionalText(map.value("id")), optionalText(map.value("code")), {}, {}});
        }
    } else {
        return false;
    }
    return true;
}

void AppStoreControl::setOffline(bool offline) { Connectivity::instance().overrideForTesting(offline); }

void AppStoreControl::fillTakeawayCart()
{
    // Replaces whatever the cart held before.
    Locator::get<OrderViewModel>().write_currentTakeawayOrders({*OrderModel::fromJson(Json{{"OrderProducts", Json::array()}})});
}
