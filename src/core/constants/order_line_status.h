#pragma once
// The line states by name for QML, as C++ has them in order_product_status:
//     item.orderProductStatus === OrderLineStatus.Paid
#include "core/models/order/order_product_status.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace order_line_status {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrderLineStatus)

enum Status {
    NewLine = order_product_status::newLine,
    ToBeSent = order_product_status::toBeSent,
    Sent = order_product_status::sent,
    Paid = order_product_status::paid,
};
Q_ENUM_NS(Status)

} // namespace order_line_status
