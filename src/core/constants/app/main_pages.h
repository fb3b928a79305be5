#pragma once
// The pages of the main screen and the service modes, by name, for C++ and QML alike. The values
// are the page indexes of AppViewModel.selectedIndex and the texts of AppViewModel.mode:
//     C++:  main_page::Receipts, app_mode::dineIn
//     QML:  MainPage.Receipts,   AppMode.dineIn
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace main_page {
Q_NAMESPACE
QML_NAMED_ELEMENT(MainPage)

enum Page {
    TablePlan = 0,
    // On a phone the catalogue of either flow; on wider screens the takeaway catalogue, and in
    // dine-in a request for it shows the table's order beside the catalogue (TableCatalogue).
    Catalogue = 1,
    DineInOrder = 2,
    OrderSettings = 3,
    // The takeaway catalogue on a phone; on wider screens the catalogue beside a table's order.
    TableCatalogue = 4,
    Delivery = 5,
    Receipts = 6,
    OrderList = 7,
    Reports = 8,
    // 9 to 16 are "Please select table first".
    FirstNotAvailable = 9,
    LastNotAvailable = 16,
    Dashboard = 17,
    TakeawayCart = 18,
    OnHoldList = 19,
    TakeawayOrderInfo = 20,
};
Q_ENUM_NS(Page)

// The pages of the chosen dine-in table's order: moving between them keeps the table and its
// unsent lines, so no one is asked.
constexpr bool keepsTheTable(int page) { return page == Catalogue || page == DineInOrder || page == OrderSettings; }

} // namespace main_page

namespace app_mode {

// The two flows. Every other mode text (delivery, and the titles that the receipts, order list,
// reports and dashboard pages put there) is neither.
inline constexpr QLatin1String dineIn{"dineIn"};
inline constexpr QLatin1String takeaway{"Takeaway"};
inline constexpr QLatin1String delivery{"Delivery"};

} // namespace app_mode

// The mode texts for QML: AppViewModel.mode === AppMode.dineIn.
class AppMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString dineIn READ dineIn CONSTANT)
    Q_PROPERTY(QString takeaway READ takeaway CONSTANT)
    Q_PROPERTY(QString delivery READ delivery CONSTANT)

public:
    static AppMode *create(QQmlEngine *, QJSEngine *);

    QString dineIn() const { return app_mode::dineIn; }
    QString takeaway() const { return app_mode::takeaway; }
    QString delivery() const { return app_mode::delivery; }

private:
    AppMode() = default;
};
