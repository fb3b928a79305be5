#pragma once
#include "core/models/tables/table_model.h"

// A room or area of the dining room with its tables, in the order received.
struct TableCategoryModel {
    Q_GADGET
    QML_VALUE_TYPE(tableCategoryModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(color)
    PELLORY_QML_PROPERTY(tables)

public:
    std::optional<QString> id;
    std::optional<TextList> text;
    std::optional<QString> color;  // a hex text
    std::optional<int> sortOrder;
    std::optional<std::vector<TableModel>> tables;

    PELLORY_RECORD(TableCategoryModel);
};
