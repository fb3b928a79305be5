#pragma once
// The openers of the open order's small dialogs, for every screen that offers them: the actions
// sheet's tiles, the dine-in order view and its information panel, the order header and the
// takeaway headers (QML: `OrderSettingsDialogs.persons(4)`). Each shows its dialog through the
// dialog host and gives the host's task, which completes once the dialog has closed; callers
// need not wait for it. The dialogs start their store action themselves, and the outcome reaches
// the order screens through the order and table stores' reloads.
//
// The number, table-name, comments and delete dialogs are modal and a tap outside does not close
// them; the order-type and receipt-language dialogs close on a tap outside; the discount dialog
// is a bottom sheet.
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

    // The order-type dialog (OrderTypeAlert) over `choices` (as orderTypeChoices() gives them),
    // showing the one at `index`. Its result: {index: the entry shown when it closed, update:
    // whether UPDATE closed it}; the dialog starts the change itself.
    Q_INVOKABLE QCoro::QmlTask orderType(const QVariantList &choices, int index = 0);
    // The receipt-language dialog (ReceiptLanguageAlert), the same way.
    Q_INVOKABLE QCoro::QmlTask receiptLanguage(const QVariantList &choices, int index = 0);
    // The delete-order confirmation (CancelOrderAlert); its result is "delete" when DELETE closed
    // it. The caller starts the cancellation.
    Q_INVOKABLE QCoro::QmlTask cancelOrder();

    // The branch's order types, [{id, name}]: the name in the current language, else the first.
    Q_INVOKABLE static QVariantList orderTypeChoices();
    // The branch's languages, [{name, value: its id, undefined without one}]: the name is the
    // language's own ("Ελληνικά"), else the back end's name in the current language, else its key.
    Q_INVOKABLE static QVariantList receiptLanguageChoices();

private:
    explicit OrderSettingsDialogs(QObject *parent);
};
