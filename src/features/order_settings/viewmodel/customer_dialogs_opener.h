#pragma once
// The one opener of the customer dialogs, for every screen that offers them: the dine-in order's
// customer button and the customer panel's EDIT, the takeaway order's customer parts, the order
// actions sheet and the receipt details' change into an invoice. Each shows its dialog in the
// shared bottom sheet through the dialog host and gives the host's task, which completes once the
// sheet has closed (with no result); callers need not wait for it.
//
//     QML:  CustomerDialogs.create()              individual or company, chosen in the dialog
//           CustomerDialogs.create(receiptId)     a company, whose save turns that receipt into an invoice
//           CustomerDialogs.edit(customer)        `customer` a customerModel value (the order's customer)
//           CustomerDialogs.link()                search and link to the open order: the selected
//                                                 table's in mode "dineIn", the takeaway cart's in
//                                                 mode "Takeaway"; "+" creates one in place
//           CustomerDialogs.link(receiptId)       the chosen or created customer gets that receipt
//                                                 as an invoice
//     C++:  CustomerDialogs::instance().link(QVariant());
//
// The dialogs start their store action themselves (OrderSettingsViewModel's customer actions) and
// the outcome reaches the screens through the stores: the order and table stores reload, a saved
// edit raises OrderSettingsViewModel.shouldRefresh for the customer panel, a changed receipt raises
// the receipts store's refresh flag. An undefined, null or empty receipt id is none.
//
// (C++ rather than a QML singleton file: two QML singletons of one module that import that module
// form an import cycle that Qt 6.4 warns about at every load.)
#include <QCoroQmlTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class CustomerDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static CustomerDialogs &instance();
    static CustomerDialogs *create(QQmlEngine *, QJSEngine *);

    // The create-customer dialog (CreateCustomer): the type chooser first, or with `receiptId`
    // straight to the company form.
    Q_INVOKABLE QCoro::QmlTask create(const QVariant &receiptId = {});
    // The edit-customer dialog (EditCustomer) for `customer`, a customerModel value; the form is
    // the company one when the customer is a company. The sheet does not close on a drag, so a
    // half-typed edit is not lost to a slip. Anything else opens nothing.
    Q_INVOKABLE QCoro::QmlTask edit(const QVariant &customer);
    // The link-customer dialog (LinkCustomer), for the open order or, with `receiptId`, for that
    // receipt.
    Q_INVOKABLE QCoro::QmlTask link(const QVariant &receiptId = {});

private:
    explicit CustomerDialogs(QObject *parent);
};
