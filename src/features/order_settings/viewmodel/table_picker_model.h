#pragma once
// The table picker of the move, merge and split sheets: the table categories, one of them opened
// at a time to show its tables as tiles, and the target table chosen among them. The current
// table is the one selected in the table store when the sheet opens.
//
// The three sheets differ in what they offer:
//     move   the free tables; the current table is never among them
//     merge  every table; the current one is marked and cannot be chosen (a table is never merged
//            with itself)
//     split  every table; the current one is marked and cannot be chosen
// A move opens a category only when it holds a free table other than the current one; a merge or
// a split, whose target is mostly a table in use, opens one that holds any table other than the
// current one, so that the tables of a full room can be joined too. In all three a category's
// count reads "free/all" (the current table counted in all, never in free), and a room without a
// free table is marked full. The picker follows the table store's categories while the sheet is
// open; the choice stays as made.
#include "core/models/tables/table_category_model.h"

#include <QAbstractListModel>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace table_picker {
enum class Variant { Move, Merge, Split };
// The free tables of `category` that are not `currentTableId` (a table without a status is not
// free).
int availableTables(const TableCategoryModel &category, const QString &currentTableId);
// The tiles a category shows for `variant`.
std::vector<TableModel> offeredTables(const TableCategoryModel &category, Variant variant, const QString &currentTableId);
// Whether a tap opens `category` in the picker of `variant`.
bool opens(const TableCategoryModel &category, Variant variant, const QString &currentTableId);

inline constexpr double tileSpacing = 5;
// The size of one tile in a grid `gridWidth` wide on a screen `screenWidth` wide: from 560 on,
// tiles of at most a fifth of the screen at 1.375 (move) or of at most 200 at 1.5 (merge, split);
// below 560, at most a quarter of the screen at 4:3. Width over height.
QSizeF tileSize(Variant variant, double gridWidth, double screenWidth);
} // namespace table_picker

class TablePicker : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    // "move", "merge" or "split"; set once, before takeTables().
    Q_PROPERTY(QString variant READ variantName WRITE setVariantName NOTIFY variantChanged)
    // The current table as it was at opening: its id and its name ("" without a record).
    Q_PROPERTY(QString currentTableId READ currentTableId NOTIFY currentTableChanged)
    Q_PROPERTY(QString currentTableName READ currentTableName NOTIFY currentTableChanged)
    Q_PROPERTY(bool hasCurrentTable READ hasCurrentTable NOTIFY currentTableChanged)
    // The category the current table was chosen in (the table store's name); "" when unset.
    Q_PROPERTY(QString currentCategoryName READ currentCategoryName NOTIFY currentTableChanged)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY targetChanged)
    Q_PROPERTY(QString targetId READ targetId NOTIFY targetChanged)
    // "<category> - <table>" of the chosen target; "" without one.
    Q_PROPERTY(QString targetText READ targetText NOTIFY targetChanged)
    Q_PROPERTY(QString openedCategoryId READ openedCategoryId NOTIFY openedChanged)

public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1,
        NameRole,
        CountRole,      // "free/all"
        FullRole,       // no free table: shown red
        OpenedRole,
        // For the opened category: [{tableId, name, color, isCurrent, chosen, isFree, amount}],
        // amount being what a table in use owes as its table plan card shows it ("" when free).
        TablesRole,
    };
    Q_ENUM(Role)

    explicit TablePicker(QObject *parent = nullptr);

    QString variantName() const;
    void setVariantName(const QString &name);
    void setVariant(table_picker::Variant variant);

    // Takes the current table from the table store and follows its categories from now on.
    Q_INVOKABLE void takeTables();
    // The same from the caller's values (tests).
    void setTables(std::vector<TableCategoryModel> categories, QString currentId, std::optional<TableModel> current,
                   QString currentCategoryName);

    // A tap on a category row: opens it, or closes it when it is the opened one; a category that
    // offers no table to choose does not open (see above). The target stays.
    Q_INVOKABLE void tapCategory(const QString &categoryId);
    // A tap on a tile of the opened category: makes it the target, or clears the target when it
    // is the target already. The current table's tile does nothing where it cannot be chosen.
    Q_INVOKABLE void tapTable(const QString &tableId);
    Q_INVOKABLE void clearTarget();
    // See table_picker::tileSize.
    Q_INVOKABLE QSizeF tileSize(double gridWidth, double screenWidth) const;

    QString currentTableId() const { return m_currentId; }
    QString currentTableName() const;
    bool hasCurrentTable() const { return m_current.has_value(); }
    QString currentCategoryName() const { return m_currentCategoryName; }
    bool hasTarget() const { return m_target.has_value(); }
    QString targetId() const { return m_target ? m_target->id.value_or(QString()) : QString(); }
    QString targetText() const;
    QString openedCategoryId() const { return m_opened; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void variantChanged();
    void currentTableChanged();
    void targetChanged();
    void openedChanged();

private:
    void followStore();
    void setCategories(std::vector<TableCategoryModel> categories);
    const TableCategoryModel *category(const QString &categoryId) const;
    void refreshRows();

    table_picker::Variant m_variant = table_picker::Variant::Move;
    std::vector<TableCategoryModel> m_categories;
    QString m_currentId;
    std::optional<TableModel> m_current;
    QString m_currentCategoryName;
    QString m_opened;
    std::optional<TableModel> m_target;
    QString m_targetCategoryName;
    bool m_following = false;
};
