#pragma once
// The openers of the open order's small dialogs, for every screen that offers them: the actions
// sheet's tiles, the dine-in order view and its information panel, the order header and the
// takeaway headers (QML: `OrderSettingsDialogs.persons(4)`). Each shows its dialog through the
// dialog host and gives the host's task, which completes once the dialog has closed; callers
// need not wait for it. The dialogs start their store action themselves, and the outcome reaches
// the order screens through the order and table stores' reloads.
//
// The number, table-name and comments dialogs are modal and a tap outside does not close them;
// the discount dialog is a bottom sheet.
//
// (C++ rather than a QML singleton file: two QML singletons of one module that import that module
// form an import cycle that Qt 6.4 warns about at every load.)
#include <QCoroQmlTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class OrderSettingsDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static OrderSettingsDialogs &instance();
    static OrderSettingsDialogs *create(QQmlEngine *, QJSEngine *);

    // The number-of-persons dialog (PersonsAlert), filled with `persons`; 0 when it is
    // undefined or null (a table without a number).
    Q_INVOKABLE QCoro::QmlTask persons(const QVariant &persons = {});
    // The table-name dialog (TableNameAlert), filled with `tableName`; "" when it has none.
    Q_INVOKABLE QCoro::QmlTask tableName(const QVariant &tableName = {});
    // The order comments dialog (OrderCommentsAlert around CommentsTextarea), filled with
    // `comments`; "" when the order has none.
    Q_INVOKABLE QCoro::QmlTask comments(const QVariant &comments = {});
    // The discount dialog (OrderDiscount) in the shared bottom sheet; `discountType` "order" (the
    // default) is a discount on the whole order.
    Q_INVOKABLE QCoro::QmlTask discount(const QString &discountType = QStringLiteral("order"));

private:
    explicit OrderSettingsDialogs(QObject *parent);
};
