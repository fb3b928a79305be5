#pragma once
// The day's receipts with their filters and details: the search of one day (narrowed by order
// origins, receipt types and payment types), one receipt's details, reprint, cancel and the
// change of a receipt into an invoice. A failed search or load shows as an empty or failed list or
// an empty details panel; a refused reprint, cancel or change of type is told in a snack message,
// since the panel that asked has closed by then (or, for a reprint, shows nothing of it), and so
// is a reprint that went out.
#include "core/init/di/store.h"
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/receipt_details_model.h"
#include "features/receipts/service/receipts_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class QDate;
class QQmlEngine;
class QJSEngine;

class ReceiptsViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The list is being fetched, or a reprint or cancel runs (one flag for the three).
    PELLORY_STATE(bool, isLoading, false)
    // One receipt's details are being fetched, or a change of receipt type runs.
    PELLORY_STATE(bool, isLoadingReceipt, false)
    // The rows of the last successful search in the back end's order; none while a search runs
    // and after a failed one (searchFailed tells the two apart).
    PELLORY_OPTIONAL_STATE(std::vector<PastReceiptModel>, receipts)
    // The day to search, "yyyy-MM-dd" of the local date (5 March 2025 is "2025-03-05").
    PELLORY_OPTIONAL_STATE(QString, selectedDay)
    // Filters; an empty list narrows nothing.
    PELLORY_STATE(QList<int>, selectedOrigins, QList<int>())
    PELLORY_STATE(QList<int>, selectedTypes, QList<int>())
    PELLORY_STATE(QStringList, selectedPayments, QStringList())
    // Nothing writes it: always none.
    PELLORY_OPTIONAL_STATE(ReceiptDetailsModel, selectedReceipt)
    // Set after a successful cancel or change of receipt type; the receipts page searches again
    // and clears it (setShouldRefesh). Spelled as the page knows it.
    PELLORY_STATE(bool, shouldRefesh, false)
    // The last search failed (the back end refused or could not be reached), as opposed to a day
    // without receipts; the page shows an error text instead of "No results found".
    PELLORY_STATE(bool, searchFailed, false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ReceiptsViewModel(QObject *parent);
    static ReceiptsViewModel *create(QQmlEngine *, QJSEngine *);

    // "2025-03-05" for 5 March 2025: the day as selectedDay holds it.
    static QString dayText(const QDate &day);

    // `day` a text in selectedDay's form, or null/undefined for none.
    Q_INVOKABLE void setSelectedDay(const QVariant &day);
    Q_INVOKABLE void setSelectedOrigins(const QList<int> &origins);
    Q_INVOKABLE void setSelectedTypes(const QList<int> &types);
    Q_INVOKABLE void setSelectedPayments(const QStringList &payments);
    // No day, no filters, and an empty list (not none).
    Q_INVOKABLE void resetFilters();
    // The page has reloaded: shouldRefesh := false.
    Q_INVOKABLE void setShouldRefesh();

    // Searches the receipts of selectedDay (with `today`, of today, which becomes selectedDay).
    // Without a day nothing is sent. Only the latest of overlapping searches is kept.
    QCoro::Task<> getReceipts(bool today);
    Q_INVOKABLE QCoro::QmlTask getReceiptsAsync(bool today);
    // The receipt's details, none when the call failed; nothing is stored.
    QCoro::Task<std::optional<ReceiptDetailsModel>> getReceiptById(QString receiptId);
    // QML: a receiptDetailsModel value, or undefined.
    Q_INVOKABLE QCoro::QmlTask getReceiptByIdAsync(const QString &receiptId);
    // The back end prints the receipt again; a refusal is told.
    QCoro::Task<> reprintReceipt(QString receiptId);
    Q_INVOKABLE QCoro::QmlTask reprintReceiptAsync(const QString &receiptId);
    // The back end cancels the receipt; on success shouldRefesh is set, a refusal is told (one of
    // a still-open order's receipt by name).
    QCoro::Task<> cancelReceipt(QString receiptId);
    Q_INVOKABLE QCoro::QmlTask cancelReceiptAsync(const QString &receiptId);
    // Turns the receipt into an invoice for the customer; on success shouldRefesh is set, a
    // refusal is told.
    QCoro::Task<> transformReceipt(QString customerId, QString receiptId);
    Q_INVOKABLE QCoro::QmlTask transformReceiptAsync(const QString &customerId, const QString &receiptId);

private:
    ReceiptsService m_service;
    // Counts searches, so that an answer overtaken by a later search is dropped.
    quint64 m_search = 0;
};
