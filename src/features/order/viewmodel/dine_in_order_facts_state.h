#pragma once
// The facts of the selected table's order as the back end last returned it, in the form the
// dine-in order screens show them: the header tiles of the order page, the information panel,
// the breadcrumbs' top header and the totals footer. Each screen makes one and binds to it:
//
//     DineInOrderFacts { id: facts }
//     Label { text: facts.personsText }
//
// "The order has lines" means that the table's order exists and holds at least one line.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

struct TableModel;
struct OrderModel;

class DineInOrderFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasTable READ hasTable NOTIFY changed)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY changed)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    // The breadcrumbs' top header shows: mode "dineIn", a table whose order has lines.
    Q_PROPERTY(bool showTopHeader READ showTopHeader NOTIFY changed)
    // The order store shows lines for the table (its own unsent ones or the back end's).
    Q_PROPERTY(bool hasShownLines READ hasShownLines NOTIFY changed)
    // The order store's busy flags as the screens show them: a flag that an action raises and
    // lowers again before it yields (the bulk edits do) is never seen, so the page that shows
    // the busy indicator in place of the lines is not made anew for it.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY settledChanged)
    Q_PROPERTY(bool loadingOrder READ loadingOrder NOTIFY settledChanged)

    Q_PROPERTY(QString tableName READ tableName NOTIFY changed)
    // The table's temporary name, "" for none.
    Q_PROPERTY(QString tempText READ tempText NOTIFY changed)
    Q_PROPERTY(bool hasTempText READ hasTempText NOTIFY changed)
    // The order's numbers, "-" when the order, its dine-in data or the number is missing.
    Q_PROPERTY(QString orderNumberText READ orderNumberText NOTIFY changed)
    Q_PROPERTY(QString dailyOrderNumberText READ dailyOrderNumberText NOTIFY changed)

    // The table's number of persons, 0 when it has none; set means set and not 0.
    Q_PROPERTY(int persons READ persons NOTIFY changed)
    Q_PROPERTY(bool personsSet READ personsSet NOTIFY changed)
    // The number when above 0, else "-".
    Q_PROPERTY(QString personsText READ personsText NOTIFY changed)

    // The order's comments, "" for none.
    Q_PROPERTY(QString comments READ comments NOTIFY changed)
    Q_PROPERTY(bool hasComments READ hasComments NOTIFY changed)

    // The order's total as money, "-" without one; the total before discounts struck through
    // beside it when above 0 and other than the total, else "".
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString totalBeforeDiscountsText READ totalBeforeDiscountsText NOTIFY changed)

    // An order discount is set when the back end gives an amount or a percentage other than 0: it
    // sends an amount of 0 (and "0%") on every order without one, which can then be given one.
    Q_PROPERTY(bool discountSet READ discountSet NOTIFY changed)
    // The amount as money with " (10%)" when a percentage is given; the money of 0 when none.
    Q_PROPERTY(QString discountText READ discountText NOTIFY changed)

    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY changed)
    Q_PROPERTY(bool customerIsCompany READ customerIsCompany NOTIFY changed)
    // "Papadopoulou Maria"; "" without a customer.
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)
    // "P. M.", "S." (see order_page::customerInitials); "" without a customer.
    Q_PROPERTY(QString customerInitials READ customerInitials NOTIFY changed)
    // The customer's id on the order, "" for none (the customer tab's panel loads it).
    Q_PROPERTY(QString customerId READ customerId NOTIFY changed)

    // The totals footer: shown while nothing loads and no card payment is under way, for a table
    // with an order or with new lines; with the order's amounts and the price of the lines not yet
    // sent.
    Q_PROPERTY(bool showFooter READ showFooter NOTIFY changed)
    Q_PROPERTY(double orderTotal READ orderTotal NOTIFY changed)
    Q_PROPERTY(double orderDue READ orderDue NOTIFY changed)
    Q_PROPERTY(double paid READ paid NOTIFY changed)
    Q_PROPERTY(double unsentTotal READ unsentTotal NOTIFY changed)
    // The footer's popup is offered when the order has payments and none of them partial.
    Q_PROPERTY(bool showPaymentInfo READ showPaymentInfo NOTIFY changed)

public:
    explicit DineInOrderFacts(QObject *parent = nullptr);

    bool hasTable() const;
    bool hasOrder() const;
    bool hasLines() const;
    bool showTopHeader() const;
    bool hasShownLines() const;
    bool isLoading() const { return m_isLoading; }
    bool loadingOrder() const { return m_loadingOrder; }
    QString tableName() const;
    QString tempText() const;
    bool hasTempText() const;
    QString orderNumberText() const;
    QString dailyOrderNumberText() const;
    int persons() const;
    bool personsSet() const { return persons() != 0; }
    QString personsText() const;
    QString comments() const;
    bool hasComments() const { return !comments().isEmpty(); }
    QString totalText() const;
    QString totalBeforeDiscountsText() const;
    bool discountSet() const;
    QString discountText() const;
    bool hasCustomer() const;
    bool customerIsCompany() const;
    QString customerName() const;
    QString customerInitials() const;
    QString customerId() const;
    bool showFooter() const;
    double orderTotal() const;
    double orderDue() const;
    double paid() const;
    double unsentTotal() const;
    bool showPaymentInfo() const;

Q_SIGNALS:
    void changed();
    void settledChanged();

private:
    void settle();

    const TableModel *table() const;
    const OrderModel *order() const;

    bool m_isLoading = false;
    bool m_loadingOrder = false;
};
