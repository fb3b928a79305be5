#include "features/receipts/viewmodel/receipts_page_state.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/localization/lang_qml_support.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipts_store.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace {

ReceiptsViewModel &store() { return Locator::get<ReceiptsViewModel>(); }

} // namespace

ReceiptsPageState::ReceiptsPageState(QObject *parent) : QObject(parent)
{
    auto &receipts = store();
    connect(&receipts, &ReceiptsViewModel::receiptsChanged, this, &ReceiptsPageState::titleChanged);
    connect(&receipts, &ReceiptsViewModel::receiptsChanged, this, &ReceiptsPageState::listStateChanged);
    connect(&receipts, &ReceiptsViewModel::isLoadingChanged, this, &ReceiptsPageState::listStateChanged);
    connect(&receipts, &ReceiptsViewModel::searchFailedChanged, this, &ReceiptsPageState::listStateChanged);
    connect(&receipts, &ReceiptsViewModel::shouldRefeshChanged, this, &ReceiptsPageState::refreshIfAsked);
    lang_qml::forwardLanguageChanges(this, &ReceiptsPageState::titleChanged);
    // The cards name the order origin and the payments in the language they were searched in: the
    // same day and filters are searched again in the new one.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, [] { startDetached(store().getReceipts(false)); });
}

void ReceiptsPageState::componentComplete()
{
    auto &receipts = store();
    receipts.resetFilters();
    startDetached(receipts.getReceipts(true));
    // The search that just started is fresher than any refresh asked for while the page was away.
    if (receipts.shouldRefesh())
        receipts.setShouldRefesh();
    writeReceiptId(std::nullopt);
    // The details panel finds each line's product in the catalogue.
    startDetached(Locator::get<ProductCategoryViewModel>().getProductCategories());
}

QVariant ReceiptsPageState::receiptId() const { return m_receiptId ? QVariant(*m_receiptId) : QVariant(); }

QString ReceiptsPageState::title() const
{
    QString text = string_helper::sanitizeUppercase(Lang::current().receipts());
    const auto &rows = store().receipts();
    if (rows && !rows->empty())
        text += QStringLiteral(" (") + QString::number(rows->size()) + u')';
    return text;
}

ReceiptsPageState::ListState ReceiptsPageState::listState() const
{
    const auto &receipts = store();
    if (receipts.isLoading())
        return ListState::Busy;
    if (receipts.receipts() && !receipts.receipts()->empty())
        return ListState::Cards;
    return receipts.searchFailed() ? ListState::Failed : ListState::NoResults;
}

void ReceiptsPageState::setReceiptId(const QString &receiptId)
{
    const quint64 selection = ++m_selection;
    writeReceiptId(std::nullopt);
    startDetached([](QPointer<ReceiptsPageState> self, quint64 selection, QString receiptId) -> QCoro::Task<> {
        co_await app_clock::delay(50ms);
        if (self && self->m_selection == selection)
            self->writeReceiptId(std::move(receiptId));
    }(this, selection, receiptId));
}

void ReceiptsPageState::refreshView()
{
    ++m_selection;
    writeReceiptId(std::nullopt);
}

void ReceiptsPageState::search()
{
    refreshView();
    startDetached(store().getReceipts(false));
}

void ReceiptsPageState::writeReceiptId(std::optional<QString> receiptId)
{
    if (m_receiptId == receiptId)
        return;
    m_receiptId = std::move(receiptId);
    Q_EMIT receiptIdChanged();
}

void ReceiptsPageState::refreshIfAsked()
{
    auto &receipts = store();
    if (!receipts.shouldRefesh())
        return;
    // Cleared first, so that nothing the searches change can run this twice.
    receipts.setShouldRefesh();
    startDetached(receipts.getReceipts(false));
    // The open panel shows its busy indicator while its receipt is fetched again.
    if (m_receiptId)
        startDetached(receipts.getReceiptById(*m_receiptId));
}
