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
    // GET "TableCategory/GetById/<id>?lng=<the current language>". The names in the answer (the
    // category's, its tables' and the category name each table carries) come first in that
    // language, as in the list of every category, so that a category read again never shows
    // another language's names beside the rest of the plan.
    QCoro::Task<std::optional<TableCategoryModel>> fetchTableCategoryById(QString id) const;
    // GET "Table/GetById//<id>?lng=<the current language>", which reaches the back end as
    // "Table/GetById/<id>": the table's names, its category's name and its order's payment names
    // in the user's language.
    QCoro::Task<std::optional<TableModel>> fetchTableById(QString id) const;
};
