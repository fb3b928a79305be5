#pragma once
// The state of one receipt's details panel (ReceiptInfo makes one per receipt shown): it loads the
// receipt once, when it is made, and gives the panel everything it shows as ready rows: the title,
// the INFO rows, the lines with their catalogue products, the customer rows and which actions the
// receipt offers. A receipt of an unknown type, origin or product shows a placeholder there.
#include "core/models/payment/receipt_details_model.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ReceiptInfoState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The receipt to show; set once, when the panel is made.
    Q_PROPERTY(QString receiptId READ receiptId WRITE setReceiptId NOTIFY receiptIdChanged)
    Q_PROPERTY(Display display READ display NOTIFY displayChanged)
    // The loaded receiptDetailsModel; undefined until it arrives and when the load failed.
    Q_PROPERTY(QVariant receipt READ receipt NOTIFY contentChanged)
    // "RECEIPT #12".
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    // INFO: [{title, text}] in the panel's order.
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY contentChanged)
    // PRODUCTS: [{item (orderProductModel), product (catalogueProductModel, undefined when the
    // catalogue lacks it), density (3 for a line with comments, modifiers or a tag, else 0)}].
    Q_PROPERTY(QVariantList lines READ lines NOTIFY contentChanged)
    // CUSTOMER INFO: [{title, text}]; none without a customer.
    Q_PROPERTY(QVariantList customerRows READ customerRows NOTIFY contentChanged)
    Q_PROPERTY(bool canAlter READ canAlter NOTIFY contentChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY contentChanged)

public:
    // Busy while any receipt load or change of type runs in the store, and until this panel's own
    // answer has arrived; NotFound when that answer was a failure.
    enum class Display { Busy, NotFound, Receipt };
    Q_ENUM(Display)

    explicit ReceiptInfoState(QObject *parent = nullptr);

    const QString &receiptId() const { return m_receiptId; }
    void setReceiptId(const QString &receiptId);
    Display display() const;
    QVariant receipt() const;
    QString title() const;
    QVariantList infoRows() const;
    QVariantList lines() const;
    QVariantList customerRows() const;
    bool canAlter() const;
    bool canCancel() const;

    // REPRINT, ALTER and CANCEL: each asks in a ReceiptAlert first and acts on OK only. After
    // ALTER and CANCEL the panel asks to be closed (closeRequested); REPRINT leaves it open.
    Q_INVOKABLE void askReprint();
    Q_INVOKABLE void askAlter();
    Q_INVOKABLE void askCancel();

    // The actions themselves, once confirmed.
    void reprint();
    void cancel();
    // Opens the link-customer sheet for this receipt: linking or creating a customer there turns
    // the receipt into an invoice for them.
    void alterToInvoice();

    // For a test: the receipt as if its load had answered with `receipt` (none: a failure).
    void showForTesting(std::optional<ReceiptDetailsModel> receipt);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void receiptIdChanged();
    void displayChanged();
    void contentChanged();
    void closeRequested();

private:
    enum class Action { Reprint, Alter, Cancel };
    // Fetches the receipt; of two loads on their way only the later one's answer shows.
    void load();
    void answered(std::optional<ReceiptDetailsModel> receipt);
    static QVariantMap alertFor(Action action);
    QCoro::Task<> confirmThen(Action action);

    QString m_receiptId;
    bool m_answered = false;
    quint64 m_loads = 0;
    std::optional<ReceiptDetailsModel> m_receipt;
};
