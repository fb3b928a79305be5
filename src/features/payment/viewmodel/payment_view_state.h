#pragma once
// What the payment screen's frame shows, from the stores: the amount due, the header, the tabs,
// the close control and what the HISTORY tab lists. PaymentView makes one and binds to it.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PaymentViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The opener (PaymentScreen.Opener) the screen was opened by.
    Q_PROPERTY(int opener READ opener WRITE setOpener NOTIFY openerChanged)
    // How the screen is framed: "route", "dialog" or "sheet".
    Q_PROPERTY(QString frame READ frame WRITE setFrame NOTIFY frameChanged)

    Q_PROPERTY(double dueAmount READ dueAmount NOTIFY changed)
    // The header's bold lead, "PAYMENT - ", and the rest of it on a narrow or a wide screen:
    // "Dine in Table:  5,  Total: €12.50" wide, "Dine in,  5, €12.50" narrow, "-" for the amount
    // while a payment request runs or a total is being worked out.
    Q_PROPERTY(QString headerLead READ headerLead NOTIFY changed)
    Q_PROPERTY(QString headerWide READ headerWide NOTIFY changed)
    Q_PROPERTY(QString headerNarrow READ headerNarrow NOTIFY changed)
    // No close control, tap outside or drag while a card payment is pending.
    Q_PROPERTY(bool showClose READ showClose NOTIFY changed)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY changed)
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isPartialPayment READ isPartialPayment NOTIFY changed)
    // The order being paid and its payments, for the HISTORY tab; undefined without an order.
    Q_PROPERTY(QVariant order READ order NOTIFY changed)
    Q_PROPERTY(QVariant historyItems READ historyItems NOTIFY changed)

public:
    explicit PaymentViewState(QObject *parent = nullptr);

    int opener() const { return m_opener; }
    void setOpener(int opener);
    QString frame() const { return m_frame; }
    void setFrame(const QString &frame);

    double dueAmount() const;
    QString headerLead() const;
    QString headerWide() const { return header(false); }
    QString headerNarrow() const { return header(true); }
    bool showClose() const;
    bool dismissible() const;
    bool showHistory() const;
    bool isLoading() const;
    bool isPartialPayment() const;
    QVariant order() const;
    QVariant historyItems() const;

Q_SIGNALS:
    void openerChanged();
    void frameChanged();
    void changed();

private:
    QString header(bool narrow) const;

    int m_opener = 0;
    QString m_frame = QStringLiteral("route");
};
