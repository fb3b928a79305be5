#pragma once
// Which tiles the order actions sheet shows, in grid order, for the selected table. Without a
// table: analysis, order type, persons, link and create customer; a table adds its name; an open
// dine-in order adds comments, receipt language, move, split, merge and delete, and the partial
// payment when the order has sent lines, no full payment yet and the setting allows it.
#include "core/models/app/app_settings_model.h"
#include "core/models/tables/table_model.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace order_action_tiles {

// The tiles' names, in grid order.
inline const QStringList allTiles{
    QStringLiteral("orderAnalysis"), QStringLiteral("orderType"),      QStringLiteral("partialPayment"),
    QStringLiteral("persons"),       QStringLiteral("comments"),       QStringLiteral("tableName"),
    QStringLiteral("linkCustomer"),  QStringLiteral("createCustomer"), QStringLiteral("receiptLanguage"),
    QStringLiteral("move"),          QStringLiteral("split"),          QStringLiteral("merge"),
    QStringLiteral("deleteOrder")};

// The order has a sent line, no payment but partial ones, and the setting is on.
bool partialPaymentOffered(const std::optional<TableModel> &table, const AppSettingsModel &settings);
QStringList visibleTiles(const std::optional<TableModel> &table, const AppSettingsModel &settings);
// 3 columns below 850 logical pixels, 5 from 850.
int columns(double width);

} // namespace order_action_tiles

// The sheet's view of the stores: the tiles to show and what the tiles are given. It follows the
// table store's selected table and the app settings.
class OrderActionTiles : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Changes only when the set of tiles does, so that the tiles (and the choices their dialogs
    // keep) live on through the table's reloads.
    Q_PROPERTY(QStringList tiles READ tiles NOTIFY tilesChanged)
    // The selected table's number of persons (0 without one), temporary name and order comments
    // ("" without them).
    Q_PROPERTY(int persons READ persons NOTIFY changed)
    Q_PROPERTY(QString tableName READ tableName NOTIFY changed)
    Q_PROPERTY(QString comments READ comments NOTIFY changed)
    // While an action runs with both of the order-settings store's flags up, the grid gives way
    // to the busy indicator.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit OrderActionTiles(QObject *parent = nullptr);

    Q_INVOKABLE static int columns(double width) { return order_action_tiles::columns(width); }

    QStringList tiles() const { return m_tiles; }
    int persons() const;
    QString tableName() const;
    QString comments() const;
    bool busy() const;

Q_SIGNALS:
    void tilesChanged();
    void changed();
    void busyChanged();

private:
    void follow();

    QStringList m_tiles;
};
