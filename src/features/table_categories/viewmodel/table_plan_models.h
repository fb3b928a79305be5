#pragma once
// The table plan's two grids as list models, so that a plan of hundreds of tables reaches QML one
// row at a time instead of as a whole list copied into script values on every change. Each model
// keeps only what a tile shows; a new list with the same ids in the same order updates the rows in
// place (the delegates stay), any other list resets the model.
#include "core/models/tables/table_category_model.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <optional>
#include <vector>

// What both grids' models share: the row count for QML and the replacement of their rows.
class PlanListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    virtual int count() const = 0;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }

Q_SIGNALS:
    void countChanged();

protected:
    // Replaces `rows` by `next`: in place when the ids run the same (only the changed rows
    // notify), else by a reset.
    template <class Row, class Id>
    void replaceRows(std::vector<Row> &rows, std::vector<Row> next, Id id)
    {
        const bool sameIds = rows.size() == next.size()
                             && std::equal(rows.begin(), rows.end(), next.begin(),
                                           [&](const Row &a, const Row &b) { return id(a) == id(b); });
        if (!sameIds) {
            const bool countChanges = rows.size() != next.size();
            beginResetModel();
            rows = std::move(next);
            endResetModel();
            if (countChanges)
                Q_EMIT countChanged();
            return;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == next[i])
                continue;
            rows[i] = std::move(next[i]);
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at);
        }
    }
};

// One tile per category: its id, name (first text), colour, and free and total table counts.
class TableCategoryListModel : public PlanListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table store owns its models.")

public:
    enum Role { CategoryIdRole = Qt::UserRole + 1, NameRole, ColorRole, IsDarkRole, FreeCountRole, TableCountRole };

    struct Row {
        QString categoryId;
        QString name;
        QString color;
        bool isDark = false;
        int freeCount = 0;
        int tableCount = 0;
        bool operator==(const Row &) const = default;
    };

    using PlanListModel::PlanListModel;

    void setCategories(const std::vector<TableCategoryModel> &categories);
    static Row rowOf(const TableCategoryModel &category);

    int count() const override { return static_cast<int>(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> m_rows;
};

// One card per table: id, category, the name to show (the temporary name when set), free or in
// use, colour, and for a table in use the time since its order was opened (read from the app
// clock whenever a card reads it, and read again at every whole minute of that clock), the
// course reached and the amount due.
class TableListModel : public PlanListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table store owns its models.")

public:
    enum Role {
        TableIdRole = Qt::UserRole + 1,
        CategoryIdRole,
        NameRole,
        HasTempNameRole,
        IsFreeRole,
        ColorRole,
        IsDarkRole,
        ElapsedRole,
        CourseRole,
        AmountRole,
    };

    struct Row {
        QString tableId;
        QString categoryId;
        QString name;
        bool hasTempName = false;
        bool isFree = true;
        QString color;
        bool isDark = false;
        std::optional<QDateTime> orderCreated;  // only for a table in use
        QString course;                         // "" when none or free
        QString amount;                         // "" when none or free
        bool operator==(const Row &) const = default;
    };

    explicit TableListModel(QObject *parent = nullptr);

    // The tables shown; none shows nothing.
    void setTables(const std::optional<std::vector<TableModel>> &tables);
    static Row rowOf(const TableModel &table);
    // "HH:mm" from the order's opening to now on the app clock, whole days dropped; "" without an
    // opening time, "00:00" for one still ahead of the clock.
    static QString elapsedText(const Row &row);

    int count() const override { return static_cast<int>(m_rows.size()); }
    // Row `index`, none past the end; for the cards, which read their row without roles.
    const Row *rowAt(int index) const
    {
        return index >= 0 && index < count() ? &m_rows[static_cast<std::size_t>(index)] : nullptr;
    }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> m_rows;
};
