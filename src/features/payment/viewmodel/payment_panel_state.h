#pragma once
// The state of one payment panel (the PAYMENT tab of the payment screen): the chosen payment type
// and terminal, the amount tendered and the tip as typed on the keypad, the panel's own total,
// and every rule of the panel: the change, the tip presets, the sum of chosen units, which face
// shows, and when PAYMENT, PAY NOW and the partial PAYMENT may pay. QML makes one per panel,
// shows its properties and forwards taps to it:
//
//     PaymentPanelState { id: panel; dueTotal: screen.dueAmount; isPartialPayment: screen.isPartialPayment }
//     NumPad { amount: panel.keypadText; onSetAmount: text => panel.setKeypadText(text) }
//     Button { onClicked: panel.pay() }
//
// A new panel starts afresh (first payment type, typed values "0"), but never over a running
// payment: the store keeps that payment's state and the panel shows it.
#include "core/helpers/money.h"
#include "core/init/di/store.h"
#include "core/models/initial_data/initial_data_entries.h"
#include "features/order/service/order_service.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class PaymentPanelState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // Inputs: the amount due as the screen works it out (DUE, and the limit of the typed amount
    // for a type without change), and whether chosen units are paid.
    Q_PROPERTY(double dueTotal READ dueTotal WRITE setDueTotal NOTIFY dueTotalChanged)
    Q_PROPERTY(bool isPartialPayment READ isPartialPayment WRITE setIsPartialPayment NOTIFY isPartialPaymentChanged)

    // The amount tendered and the tip: digits counting cents.
    PELLORY_STATE(QString, amount, QStringLiteral("0"))
    PELLORY_STATE(QString, tipAmount, QStringLiteral("0"))
    // The sum of the chosen units as a decimal text in currency units ("8.5").
    PELLORY_STATE(QString, totalAmount, QStringLiteral("0"))
    // The id of the chosen payment type; "" for none.
    PELLORY_STATE(QString, paymentMethod, QString())
    PELLORY_STATE(bool, isTipSelected, false)
    // The panel's own total: what PAY NOW pays, the base of CHANGE and of the tip presets.
    PELLORY_STATE(double, totalPrice, 0.0)
    // The terminal chooser is open.
    PELLORY_STATE(bool, posIsOpen, false)
    PELLORY_STATE(bool, isCard, false)
    // The terminalId of the chosen card terminal; "" for none.
    PELLORY_STATE(QString, selectedPOS, QString())
    PELLORY_STATE(bool, allowChange, true)

    // What the view shows, worked out from the state above and the stores.
    Q_PROPERTY(QString keypadText READ keypadText NOTIFY changed)
    Q_PROPERTY(double amountValue READ amountValue NOTIFY changed)
    Q_PROPERTY(double tipValue READ tipValue NOTIFY changed)
    Q_PROPERTY(double partialValue READ partialValue NOTIFY changed)
    // CHANGE: what goes back to the guest, the tip kept (tendered − total − tip, never below 0).
    Q_PROPERTY(bool showChange READ showChange NOTIFY changed)
    Q_PROPERTY(double changeValue READ changeValue NOTIFY changed)
    // The completed face: the change to hand back from the payment just made (none: 0), and, while
    // more payments are to follow, what the order still owes ("calculating..." until the order
    // is read back).
    Q_PROPERTY(double handBackValue READ handBackValue NOTIFY changed)
    Q_PROPERTY(bool showStillDue READ showStillDue NOTIFY changed)
    Q_PROPERTY(bool stillDueCalculating READ stillDueCalculating NOTIFY changed)
    // AMOUNT is drawn in the error colour: more than is due on a type without change.
    Q_PROPERTY(bool amountOverDue READ amountOverDue NOTIFY changed)
    // "calculating..." in place of DUE and of the partial sum.
    Q_PROPERTY(bool calculating READ calculating NOTIFY changed)
    Q_PROPERTY(bool canPay READ canPay NOTIFY changed)
    Q_PROPERTY(bool canPayNow READ canPayNow NOTIFY changed)
    Q_PROPERTY(bool canPayPartial READ canPayPartial NOTIFY changed)
    // "processing", "manual", "completed", "failed" or "main".
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(bool showContinue READ showContinue NOTIFY changed)
    Q_PROPERTY(bool narrow READ narrow NOTIFY changed)
    // The branch's payment types: [{id, name, suffix, isCreditCard, allowChange}], suffix being
    // " - " and the terminal's name on card types while the branch has exactly one terminal.
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypes NOTIFY changed)
    Q_PROPERTY(int paymentTypeIndex READ paymentTypeIndex NOTIFY changed)
    // The real terminals for the strip under a card type: [{label, terminalId}].
    Q_PROPERTY(QVariantList terminals READ terminals NOTIFY changed)
    // The phone's terminal drop-down, "Select terminal" first: [{label, terminalId}].
    Q_PROPERTY(QVariantList terminalChoices READ terminalChoices NOTIFY changed)
    Q_PROPERTY(int terminalChoiceIndex READ terminalChoiceIndex NOTIFY changed)
    Q_PROPERTY(bool showTerminalChoices READ showTerminalChoices NOTIFY changed)
    // The wide terminal list: [{title, terminalId, available, selected}].
    Q_PROPERTY(QVariantList terminalTiles READ terminalTiles NOTIFY changed)
    Q_PROPERTY(bool showTerminalList READ showTerminalList NOTIFY changed)
    // The chosen units: [{line, product, price}], product undefined when the catalogue lacks it.
    Q_PROPERTY(QVariantList unitRows READ unitRows NOTIFY changed)

public:
    explicit PaymentPanelState(QObject *parent = nullptr);

    double dueTotal() const { return m_dueTotal.toDouble(); }
    void setDueTotal(double total);
    bool isPartialPayment() const { return m_isPartialPayment; }
    void setIsPartialPayment(bool partial);

    QString keypadText() const { return isTipSelected() ? tipAmount() : amount(); }
    double amountValue() const;
    double tipValue() const;
    double partialValue() const { return m_partialSum.toDouble(); }
    bool showChange() const;
    double changeValue() const;
    double handBackValue() const { return m_handBack.toDouble(); }
    bool showStillDue() const;
    bool stillDueCalculating() const;
    bool amountOverDue() const;
    bool calculating() const;
    bool canPay() const;
    bool canPayNow() const;
    bool canPayPartial() const;
    QString face() const;
    bool showContinue() const;
    bool narrow() const;
    QVariantList paymentTypes() const;
    int paymentTypeIndex() const;
    QVariantList terminals() const;
    QVariantList terminalChoices() const;
    int terminalChoiceIndex() const;
    bool showTerminalChoices() const;
    QVariantList terminalTiles() const;
    bool showTerminalList() const;
    QVariantList unitRows() const;

    // The widest the amount column may be in a window that wide.
    Q_INVOKABLE static double amountColumnWidth(double windowWidth);

    // The panel enters the screen: terminals, first payment type, price, a fresh payment status.
    // Runs by itself once QML has set the inputs.
    Q_INVOKABLE void start();
    // Works the panel's total out again and clears the typed amount and tip.
    QCoro::Task<> calculatePrice();

    // The keypad's new text: the tip in tip mode, else the amount.
    Q_INVOKABLE void setKeypadText(const QString &text);
    Q_INVOKABLE void selectAmount();
    Q_INVOKABLE void selectTip();
    // "5%", "10%", ...: that share of the panel's total as the tip, to the cent.
    Q_INVOKABLE void applyTipPreset(int percent);

    // The phone's drop-downs: the payment type and the terminal by their index in paymentTypes
    // and terminalChoices (a negative index, no choice, is ignored).
    Q_INVOKABLE void choosePaymentType(int index);
    Q_INVOKABLE void chooseTerminal(int index);
    // The wide chooser: a payment type by id, a terminal by terminalId.
    Q_INVOKABLE void setPaymentMethod(const QString &id);
    Q_INVOKABLE void setTerminalId(const QString &terminalId);
    // The wide terminal list: its back arrow, and a tap on a tile (an unavailable one does nothing).
    Q_INVOKABLE void closeTerminalList();
    Q_INVOKABLE void chooseTerminalTile(const QString &terminalId);

    // The pay controls; each does nothing (false) unless its conditions hold.
    Q_INVOKABLE bool pay();
    Q_INVOKABLE bool payNow();
    Q_INVOKABLE bool payPartial();

    // After a completed payment: CLOSE leaves the screen, CONTINUE takes the next payment.
    Q_INVOKABLE void closePayment();
    Q_INVOKABLE void continuePayment();
    // CONFIRM of the manual confirmation dialog.
    Q_INVOKABLE void confirmManually();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void dueTotalChanged();
    void isPartialPaymentChanged();
    void changed();

private:
    QCoro::Task<> initPayment();
    void setPos();
    void recalculateWhenAsked();
    const PaymentTypeModel *paymentType(const QString &id) const;
    std::vector<PaymentTypeModel> branchPaymentTypes() const;
    Money amountMoney() const;
    Money tipMoney() const;
    // The terminal id a payment sends: the chosen terminal, for card types only.
    std::optional<QString> terminalForPayment() const;
    bool terminalRuleHolds() const;

    Money m_dueTotal;
    bool m_isPartialPayment = false;
    bool m_started = false;
    // The sum of the chosen units, as calculatePrice last worked it out.
    Money m_partialSum;
    // The change of the payment last sent from this panel, for its completed face.
    Money m_handBack;
    // Numbers the takeaway price requests: only the latest one's answer counts.
    quint64 m_priceRequests = 0;
    bool m_posRequested = false;
    OrderService m_service;
};
