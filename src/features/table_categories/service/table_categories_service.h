#pragma once
#include "core/models/tables/table_category_model.h"

#include <QCoroTask>

#include <optional>
#include <vector>

// The back-end calls of the table plan. Stateless: each store makes its own.
class TableCategoriesService {
public:
    // GET "TableCategory/GetAll?lng=<langId>": every category with its tables. An empty list on
    // a failure and on an answer that does not read.
    QCoro::Task<std::vector<TableCategoryModel>> fetchAllTableCategories(int langId) const;
    // GET "TableCategory/GetById/<id>".
    QCoro::Task<std::optional<TableCategoryModel>> fetchTableCategoryById(QString id) const;
    // GET "Table/GetById//<id>", which reaches the back end as "Table/GetById/<id>".
    QCoro::Task<std::optional<TableModel>> fetchTableById(QString id) const;
};
