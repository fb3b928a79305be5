#pragma once
#include "core/models/order/order_model.h"

#include <QDateTime>

// One table of the dining room with its open dine-in order.
struct TableModel {
    Q_GADGET
    QML_VALUE_TYPE(tableModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(tableCategoryId)
    PELLORY_QML_PROPERTY(tableStatus)
    Q_PROPERTY(bool isFree READ isFree CONSTANT)
    PELLORY_QML_PROPERTY(color)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(tagTexts)
    PELLORY_QML_PROPERTY(dtStampOrderCreated)
    PELLORY_QML_PROPERTY(orderTypeIds)
    PELLORY_QML_PROPERTY(numberOfPersons)
    PELLORY_QML_PROPERTY(dineInOrder)
    PELLORY_QML_PROPERTY(tempText)

public:
    static constexpr int freeStatus = 1;

    std::optional<QString> id;
    std::optional<QString> tableCategoryId;
    std::optional<QString> tableCategoryName;
    std::optional<int> tableStatus;  // 1 is free; anything else, none included, is in use
    std::optional<QString> color;  // a hex text
    std::optional<int> sortOrder;
    std::optional<TextList> text;  // the table search matches the first entry
    std::optional<QStringList> tagTexts;  // quick tags for the lines of its order
    std::optional<QDateTime> dtStampOrderCreated;  // none when the text is not a date-time
    std::optional<QDateTime> dtStampOrderUpdated;
    std::optional<QString> tableOrderTypeId;
    std::optional<QStringList> orderTypeIds;
    std::optional<int> numberOfPersons;
    std::optional<OrderModel> dineInOrder;
    double onGoingOrderTotal = 0.0;
    std::optional<QString> tempText;  // the table's temporary name

    bool isFree() const { return tableStatus == freeStatus; }

    PELLORY_RECORD(TableModel);
};
