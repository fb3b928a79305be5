#pragma once
// The customer panel of an order (CustomerData): loads the customer of `customerId` with the
// statistics of their visits once when it is complete and again whenever the order-settings store
// asks for a refresh (after a customer was saved), and gives the rows the panel lists.
//
//     CustomerPanelState { id: panel; customerId: "c-17" }
//     LoaderWidget { visible: panel.busy }
#include "core/models/customer/customer_order_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace customer_panel {

struct Row {
    QString title;
    QString value;
};

// The panel's rows: the contact data the customer has (e-mail, phone, mobile), the last visit
// (date in `languageCode`, branch) when known, its amount, the number of visits when known and
// the average spent; amounts the back end leaves out read 0.
std::vector<Row> rows(const CustomerOrderModel &customer, const QString &languageCode);

} // namespace customer_panel

class CustomerPanelState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // The customer to load; a later change shows only with the next refresh.
    Q_PROPERTY(QString customerId MEMBER m_customerId NOTIFY customerIdChanged)
    // Only the busy indicator shows: a load runs or the order-settings store is busy or asks for a
    // refresh.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // A load has finished with a customer record.
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    // [{title, value}]
    Q_PROPERTY(QVariantList rows READ rowsForQml NOTIFY changed)
    // What EDIT CUSTOMER opens the editor with: the customer record (customerModel); its form
    // follows the record's isCompany.
    Q_PROPERTY(QVariant customer READ customer NOTIFY changed)

public:
    explicit CustomerPanelState(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    bool busy() const;
    bool hasCustomer() const { return m_loaded && m_loaded->customer; }
    QString lastName() const { return hasCustomer() ? m_loaded->customer->lastName : QString(); }
    QVariantList rowsForQml() const;
    QVariant customer() const;

Q_SIGNALS:
    void customerIdChanged();
    void changed();

private:
    void load();

    QString m_customerId;
    std::optional<CustomerOrderModel> m_loaded;
    // Each load counts up; only the answer of the latest one is kept.
    int m_generation = 0;
};
