// The settings drawer's side of the application store: the log-out rule that both drawers share
// and the saves of the settings panels, which QML hands over as plain maps.
#include "features/app/viewmodel/app_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_lines.h"
#include "features/order/viewmodel/order_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"

#include <algorithm>

namespace {
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
} // namespace

namespace {

// A QML value as JSON: flags, numbers (integers stay integers) and texts; anything else is null,
// which the record readers take as absent.
Json jsonOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    default:
        return nullptr;
    }
}

Json jsonOf(const QVariantMap &fields)
{
    Json object = Json::object();
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        object[field.key().toStdString()] = jsonOf(field.value());
    return object;
}

// A settings panel's save: the map read as the record `save` stores; a field of the wrong type
// saves nothing.
template <typename Record>
QCoro::QmlTask saveRecord(AppViewModel &store, const QVariantMap &fields, const char *what,
                          QCoro::Task<> (AppViewModel::*save)(Record))
{
    const std::optional<Record> record = Record::fromJson(jsonOf(fields));
    if (!record) {
        qCWarning(lcPellory) << what << "of the wrong type not saved";
        return []() -> QCoro::Task<> { co_return; }();
    }
    return (store.*save)(*record);
}

} // namespace

bool AppViewModel::logOutNeedsConfirmation()
{
    ActionRun run(this, "logOutNeedsConfirmation");
    const auto &orders = Locator::get<OrderViewModel>();
    // The log-out drops every table's local order whatever the mode, so an unsent line on any
    // table is work that would be lost.
    const auto &local = orders.currentOrders();
    if (std::any_of(local.begin(), local.end(), order_lines::holdsUnsentLine))
        return true;
    if (mode() == app_mode::dineIn)
        return false;
    if (mode() == app_mode::takeaway)
        return !takeawayCart().currentTakeawayOrders().empty();
    // Delivery and the titled pages (receipts, order list, ...) always ask.
    return true;
}

void AppViewModel::requestLogOut()
{
    ActionRun run(this, "requestLogOut");
    if (logOutNeedsConfirmation())
        DialogHost::instance().showDialog(QStringLiteral("LogOutConfirm"));
    else
        confirmLogOut();
}

void AppViewModel::confirmLogOut()
{
    ActionRun run(this, "confirmLogOut");
    startDetached(setSelectedIndex(0));
    startDetached(logOut());
    startDetached(Locator::get<OrderViewModel>().resetOrders());
}

QCoro::QmlTask AppViewModel::savePreferencesAsync(const QVariantMap &fields)
{
    return saveRecord(*this, fields, "display preferences", &AppViewModel::setPreferences);
}

QCoro::QmlTask AppViewModel::saveAppSettingsAsync(const QVariantMap &fields)
{
    return saveRecord(*this, fields, "app settings", &AppViewModel::setAppSettings);
}
