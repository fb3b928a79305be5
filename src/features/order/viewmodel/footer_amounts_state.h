#pragma once
// The money texts of the totals footer under an order, from the amounts its screen gives:
//
//     FooterAmounts { id: amounts; orderTotal: 30; orderDue: 0; unpaidTotal: 5 }   // dueText "35.00€"
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class FooterAmounts : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double orderTotal MEMBER m_orderTotal NOTIFY changed)
    // What the back end still counts as due; not above 0 means the total is due.
    Q_PROPERTY(double orderDue MEMBER m_orderDue NOTIFY changed)
    Q_PROPERTY(double paid MEMBER m_paid NOTIFY changed)
    // The price of the lines not yet sent; undefined or null counts 0.
    Q_PROPERTY(QVariant unpaidTotal MEMBER m_unpaidTotal NOTIFY changed)

    // The footer's amount due, unsent lines included.
    Q_PROPERTY(QString dueText READ dueText NOTIFY changed)
    // The popup's rows; its due leaves the unsent lines out.
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString paidText READ paidText NOTIFY changed)
    Q_PROPERTY(QString popupDueText READ popupDueText NOTIFY changed)

public:
    explicit FooterAmounts(QObject *parent = nullptr);

    QString dueText() const;
    QString totalText() const;
    QString paidText() const;
    QString popupDueText() const;

Q_SIGNALS:
    void changed();

private:
    double m_orderTotal = 0;
    double m_orderDue = 0;
    double m_paid = 0;
    QVariant m_unpaidTotal;
};
