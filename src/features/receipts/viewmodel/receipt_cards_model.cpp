/*
 * Keeps its own copy of the store's past receipts and serves it to QML by row and role. The
 * constructor subscribes to the store and takes the list it holds at that moment; from then on
 * each receiptsChanged replaces the whole copy inside a model reset. Views read single fields
 * through data(), under the names that roleNames() gives them.
 */
#include "features/receipts/viewmodel/receipt_cards_model.h"

#include "core/helpers/json.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "features/receipts/viewmodel/receipt_display_rules.h"
#include "features/receipts/viewmodel/receipts_store.h"

ReceiptCardsModel::ReceiptCardsModel(QObject *parent) : QAbstractListModel(parent)
{
    auto &store = Locator::get<ReceiptsViewModel>();
    connect(&store, &ReceiptsViewModel::receiptsChanged, this, [this, &store] { setRows(store.receipts()); });
    // The signal reports later changes only, so receipts already in the store are taken here.
    setRows(store.receipts());
}

void ReceiptCardsModel::setRows(const std::optional<std::vector<PastReceiptModel>> &rows)
{
    // Compared before m_rows is overwritten. No list counts as 0 rows, so going from none to an
    // empty list resets the model but emits no countChanged.
    const bool countChanges = m_rows.size() != (rows ? rows->size() : 0);
    beginResetModel();
    m_rows = rows.value_or(std::vector<PastReceiptModel>{});
    endResetModel();
    // Diagnostics only: each card's row as the back end sent it.
    for (const PastReceiptModel &row : m_rows)
        qCDebug(lcPellory).noquote() << "receipt card" << QString::fromUtf8(json::dump(row.toJson()));
    if (countChanges)
        Q_EMIT countChanged();
}

QVariant ReceiptCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const PastReceiptModel &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case ReceiptIdRole: return qml::value(row.receiptId);
    case ReceiptNumberRole: return qml::value(row.receiptNumber);
    case DtStampRole: return qml::value(row.dtStamp);
    case TotalPriceRole: return row.totalPrice;
    case OrderOriginTextRole: return row.orderOriginText.value_or(QString());
    case CustomerNameRole: return row.customerName.value_or(QString());
    case TableTextRole: return row.tableText.value_or(QString());
    case PaymentTypeTextRole: return row.paymentTypeText.value_or(QString());
    // Passed as an int, the same number as the matching Tone enumerator, so QML can compare it
    // with ReceiptCardsModel.Invoice and the rest.
    case ToneRole: return int(receipt_display::cardTone(row));
    default: return {};
    }
}

QHash<int, QByteArray> ReceiptCardsModel::roleNames() const
{
    return {
        {ReceiptIdRole, "receiptId"},
        {ReceiptNumberRole, "receiptNumber"},
        {DtStampRole, "dtStamp"},
        {TotalPriceRole, "totalPrice"},
        {OrderOriginTextRole, "orderOriginText"},
        {CustomerNameRole, "customerName"},
        {TableTextRole, "tableText"},
        {PaymentTypeTextRole, "paymentTypeText"},
        {ToneRole, "tone"},
    };
}
