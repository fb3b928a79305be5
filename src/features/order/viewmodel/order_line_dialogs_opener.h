#pragma once
// The openers of the dialogs and sheets around a table's lines (QML: `OrderLineDialogs.plateOrder()`):
// the three bulk edits that the order page's ACTIONS sheet offers for the selected lines, the
// sheet of one tag's lines that a tile's tag chip opens, and a line's comments. Each shows its
// popup through the dialog host and gives the host's task, which completes once it has closed;
// callers need not wait for it. The bulk-edit dialogs start the store's edit themselves.
//
//     plateOrder()   ModalPlateOrder   course picker, CANCEL / UPDATE
//     orderType()    ModalOrderType    order-type picker, CANCEL / UPDATE
//     orderTag()     ModalOrderTag     tag field and the table's quick tags, CANCEL / ADD
//     tagSheet(tag)  TagBottomSheet    the tag's lines, their balance and PARTIAL PAYMENT
//     comments(name, text)  ProductBottomSheet  a line's comments
//
// The three dialogs are modal: a tap outside does not close them, only their buttons do.
#include <QCoroQmlTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class OrderLineDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static OrderLineDialogs &instance();
    static OrderLineDialogs *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QCoro::QmlTask plateOrder();
    Q_INVOKABLE QCoro::QmlTask orderType();
    Q_INVOKABLE QCoro::QmlTask orderTag();
    Q_INVOKABLE QCoro::QmlTask tagSheet(const QString &tagText);
    Q_INVOKABLE QCoro::QmlTask comments(const QString &productName, const QString &comments);

private:
    explicit OrderLineDialogs(QObject *parent);
};
