#pragma once
// The selected table's lines as the dine-in order page lists them: OrderViewModel.orderProducts
// in the order of the page's grouping, each row with the heading that stands above it, its
// catalogue product and whether it is ticked. The store's list is read, never reordered.
//
// A change of the lines removes and inserts only the rows whose lines came or went (so a tile
// being swiped away is the one that goes); rows that stay are updated in place. A change of the
// grouping updates the rows in place.
//
//     OrderLinesModel { id: lines; groupType: page.groupType }
//     ListView { model: lines; delegate: ... model.line, model.product, model.groupTitle ... }
#include "core/models/order/order_product_model.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

class OrderLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    // "-", "time", "plate", "tag" or "status"; anything else reads as "-".
    Q_PROPERTY(QString groupType READ groupType WRITE setGroupType NOTIFY groupTypeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The sort header's choices: [{value, text}].
    Q_PROPERTY(QVariantList sortChoices READ sortChoices NOTIFY sortChoicesChanged)
    // What the actions bar offers: "placeItems", "payment" or "" (nothing).
    Q_PROPERTY(QString barAction READ barAction NOTIFY barActionChanged)
    // The catalogue is loaded (the list waits for it: its tiles name the products).
    Q_PROPERTY(bool productsLoaded READ productsLoaded NOTIFY productsLoadedChanged)
    // Ticked lines among the shown ones.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)

public:
    enum Role {
        LineRole = Qt::UserRole + 1,  // orderProductModel
        ProductRole,                  // catalogueProductModel, undefined when not in the catalogue
        GroupTitleRole,               // the heading above the row, upper-cased; "" for none
        DensityRole,                  // 3 for a tile with extras, else 0
        CartIdRole,
        StatusRole,                   // the line's state, -1 when it has none
        SelectedRole,                 // ticked in select mode
    };

    explicit OrderLinesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString groupType() const { return m_groupType; }
    void setGroupType(const QString &groupType);
    int count() const { return int(m_rows.size()); }
    QVariantList sortChoices() const;
    QString barAction() const { return m_barAction; }
    bool productsLoaded() const;
    int selectedCount() const { return m_selectedCount; }

    // The line shown at `row` (undefined outside the list).
    Q_INVOKABLE QVariant lineAt(int row) const;
    // The cart ids of the ticked lines among the shown ones, in the order shown (ids of lines
    // no longer shown are left out: an action on the selection acts on what the user sees).
    Q_INVOKABLE QStringList selectedCartIds() const;

Q_SIGNALS:
    void groupTypeChanged();
    void countChanged();
    void sortChoicesChanged();
    void barActionChanged();
    void productsLoadedChanged();
    void selectedCountChanged();

private:
    struct Row {
        QString key;  // the cart id, made unique among the rows
        OrderProductModel line;
        QString heading;
        bool selected = false;

        bool operator==(const Row &) const = default;
    };

    std::vector<Row> buildRows() const;
    // Brings the rows to the store's lines: rows whose lines went are removed, rows of new lines
    // inserted where they show, and the others updated where they differ.
    void refresh();
    void refreshSelection();
    void refreshProducts();

    QString m_groupType = QStringLiteral("-");
    std::vector<Row> m_rows;
    QString m_barAction;
    QStringList m_choices;
    int m_selectedCount = 0;
};
