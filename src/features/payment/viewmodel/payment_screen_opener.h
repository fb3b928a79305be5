#pragma once
// The one way into the payment screen, and the routines that lead out of it. Every opener (the
// order page's PAYMENT, the takeaway cart's PAYMENT, the units handed over by the partial-payment
// chooser or a tag sheet) calls open(); the screen's frame follows from the opener and the screen
// class:
//
//     opener          phone (below 850 px)                  wider
//     TableOrder      the route "/payment"                  a dialog; a tap outside closes it
//     TakeawayCart    a bottom sheet, no drag               a dialog; only its own controls close it
//     ChosenUnits     a bottom sheet, drag closes it        a dialog; a tap outside closes it
//
// While a card payment is pending nothing but the terminal's answer ends the screen: no tap
// outside, no drag, no close control (the view binds its own dismissal to that).
//
//     QML:  PaymentScreen.open(PaymentScreen.TakeawayCart)
//     C++:  PaymentScreen::instance().open(PaymentScreen::ChosenUnits, /*wide*/ true);
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class PaymentScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A payment screen is showing (as the route's page, a dialog or a sheet).
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    enum Opener {
        TableOrder,    // the selected table's whole order
        TakeawayCart,  // the takeaway cart's order
        ChosenUnits,   // the units of OrderViewModel.partialPaymentProducts
    };
    Q_ENUM(Opener)
    enum Frame { Route, Dialog, Sheet };
    Q_ENUM(Frame)

    static PaymentScreen &instance();
    static PaymentScreen *create(QQmlEngine *, QJSEngine *);
    // Tests only: forgets what was open.
    static void resetForTesting();

    static Frame frameFor(Opener opener, bool wide);
    // How large the dialog of `opener` is in a window of that size.
    Q_INVOKABLE static QSizeF dialogSize(int opener, double windowWidth, double windowHeight);
    // Whether a tap outside (or a drag) may close the screen of `opener`, shown in a dialog or
    // not, when no card payment is pending.
    Q_INVOKABLE static bool dismissible(int opener, bool inDialog);

    bool isOpen() const;

    // Opens the payment screen for `opener`; on a wide screen (not a phone) in a dialog. Nothing
    // happens while one is open already. The store learns that a payment screen opens
    // (getPaymentMethods); TableOrder forgets units chosen before, so that the whole order is paid.
    void open(Opener opener, bool wide);
    // The same, wide unless the app store says the screen is a phone's.
    Q_INVOKABLE void open(int opener);

    // Closes the payment screen, however it was opened.
    Q_INVOKABLE void close();

    // The panel's CLOSE after a dine-in payment: the screen closes and, 500 ms later, the table
    // plan shows with its tables reloaded.
    QCoro::Task<> closeAction();
    Q_INVOKABLE QCoro::QmlTask closeActionAsync();
    // The header's close control: after a payment that left nothing to pay, the card state is
    // cleared and the takeaway cart saved again (which ends on the catalogue page); then the
    // screen closes.
    QCoro::Task<> closeButton();
    Q_INVOKABLE QCoro::QmlTask closeButtonAsync();

Q_SIGNALS:
    void isOpenChanged();
    // The view showing in a dialog or a sheet closes its popup.
    void closeRequested();

private:
    explicit PaymentScreen(QObject *parent);
    QCoro::Task<> showPopup(Frame frame, Opener opener);

    // Dialogs and sheets of the screen not yet closed.
    int m_popups = 0;
};
