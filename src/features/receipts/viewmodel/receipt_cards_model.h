#pragma once
// The receipts grid's cards as a list model that follows ReceiptsViewModel.receipts, so that a busy
// day's hundreds of receipts reach QML one row at a time instead of as one list copied into script
// values. Each row carries what a card shows, with its colour class (receipt_display::CardTone).
#include "core/models/payment/past_receipts_model.h"
#include "features/receipts/viewmodel/receipt_display_rules.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

class ReceiptCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ReceiptIdRole = Qt::UserRole + 1,
        ReceiptNumberRole,  // undefined when the row has none
        DtStampRole,        // undefined when the row has none
        TotalPriceRole,
        OrderOriginTextRole,
        CustomerNameRole,
        TableTextRole,
        PaymentTypeTextRole,
        ToneRole,  // a Tone value
    };

    // receipt_display::CardTone for QML: ReceiptCardsModel.Invoice.
    enum Tone {
        Cancelled = int(receipt_display::CardTone::Cancelled),
        Invoice = int(receipt_display::CardTone::Invoice),
        Retail = int(receipt_display::CardTone::Retail),
        Other = int(receipt_display::CardTone::Other),
    };
    Q_ENUM(Tone)

    // Follows the store from the start.
    explicit ReceiptCardsModel(QObject *parent = nullptr);

    // Shows `rows` (none shows nothing); what the store's changes call.
    void setRows(const std::optional<std::vector<PastReceiptModel>> &rows);

    int count() const { return static_cast<int>(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<PastReceiptModel> m_rows;
};
