#pragma once
// What the order-settings store's two halves share: the service modes, the selected table and
// its open order as the open table's session holds them, and the reloads of the neighbouring stores.
#include "core/models/app/snack_message_model.h"

#include <QString>

#include <optional>

namespace service_mode {
inline const QString dineIn = QStringLiteral("dineIn");
inline const QString takeaway = QStringLiteral("Takeaway");
} // namespace service_mode

namespace order_settings_shared {

// The selected table's id; none when none is selected or the id is empty.
std::optional<QString> selectedTableId();
// The id of the selected table's open dine-in order; none when there is none or it is empty.
std::optional<QString> dineInOrderId();

// Started, not waited for: the selected table's order lines, the selected table, every category.
void reloadOrder();
void reloadTable();
void reloadCategories();

// Shows `message` as a notice of `type` for `duration` ms.
void notify(const QString &message, const QString &type, int duration);

} // namespace order_settings_shared
