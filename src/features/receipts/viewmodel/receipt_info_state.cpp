/*
 * Loads one receipt through the store and turns it into the rows, texts and action flags the
 * details panel binds to. Once QML has set the properties, componentComplete() starts load(), and
 * answered() puts the result in m_receipt, from which the getters build their values on each read.
 * The ask methods open a confirmation through confirmThen(), which runs the action on OK. Both
 * waits can outlast the panel, so the code after them goes through a QPointer.
 */
#include "features/receipts/viewmodel/receipt_info_state.h"

#include "core/helpers/async.h"
#include "core/helpers/json.h"
#include "core/helpers/logger.h"
#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/localization/lang_qml_support.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_line_display_rules.h"
#include "features/order_settings/viewmodel/customer_dialogs_opener.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipt_display_rules.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "core/init/routes/dialog_host.h"

#include <QPointer>
#include <QVariantMap>

namespace {

ReceiptsViewModel &store() { return Locator::get<ReceiptsViewModel>(); }

QVariantMap row(const QString &title, const QString &text)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("text"), text}};
}

// Absent and empty count the same, so the customer rows tested with this leave out either.
bool filled(const std::optional<QString> &text) { return text && !text->isEmpty(); }

QString colon(const QString &title) { return title + QStringLiteral(": "); }

// Named outside the coroutine that opens it: g++ 12 cannot build a string literal's storage in a
// coroutine frame.
QString alertScreen() { return QStringLiteral("ReceiptAlert"); }

} // namespace

ReceiptInfoState::ReceiptInfoState(QObject *parent) : QObject(parent)
{
    auto &app = Locator::get<AppViewModel>();
    // display() reads the store's loading flag as well as this panel's own answer, so a change of
    // that flag has to refresh it too.
    connect(&store(), &ReceiptsViewModel::isLoadingReceiptChanged, this, &ReceiptInfoState::displayChanged);
    // The rows are built from branch data, the default language and the catalogue as well as from
    // the receipt. A change in one of these must make QML read them again, even though the receipt
    // is the same.
    connect(&app, &AppViewModel::initialDataChanged, this, &ReceiptInfoState::contentChanged);
    connect(&app, &AppViewModel::defaultLanguageChanged, this, &ReceiptInfoState::contentChanged);
    connect(&Locator::get<ProductCategoryViewModel>(), &ProductCategoryViewModel::productListChanged, this,
            &ReceiptInfoState::contentChanged);
    // Redraws the captions from the receipt already in hand; the reload below then replaces the
    // texts that came with the receipt itself.
    lang_qml::forwardLanguageChanges(this, &ReceiptInfoState::contentChanged);
    // The receipt names its table, origin and payments in the language it was read in.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, &ReceiptInfoState::load);
}

// Stores the id and fetches nothing. The load starts in componentComplete(), so a later change of
// id shows no other receipt until something calls load() again.
void ReceiptInfoState::setReceiptId(const QString &receiptId)
{
    if (m_receiptId == receiptId)
        return;
    m_receiptId = receiptId;
    Q_EMIT receiptIdChanged();
}

// QML calls this after the object's initial properties are set, so receiptId is in place by now.
void ReceiptInfoState::componentComplete() { load(); }

void ReceiptInfoState::load()
{
    // Each load takes the next number and its coroutine keeps a copy. With loads 1 and 2 under
    // way, answer 1 finds m_loads at 2 and is dropped, whichever of them arrives first.
    const quint64 load = ++m_loads;
    // The values go in as parameters rather than captures. Parameters are kept in the coroutine's
    // frame, while captures would live in the temporary lambda, which is gone at the end of this
    // statement although the coroutine may still be waiting.
    startDetached([](QPointer<ReceiptInfoState> self, QString receiptId, quint64 load) -> QCoro::Task<> {
        std::optional<ReceiptDetailsModel> receipt = co_await store().getReceiptById(std::move(receiptId));
        // The panel may have closed meanwhile, or asked again since: this answer then goes nowhere.
        if (self && self->m_loads == load)
            self->answered(std::move(receipt));
    }(this, m_receiptId, load));
}

void ReceiptInfoState::showForTesting(std::optional<ReceiptDetailsModel> receipt) { answered(std::move(receipt)); }

void ReceiptInfoState::answered(std::optional<ReceiptDetailsModel> receipt)
{
    // Set after a failure too: an answer without a receipt is what display() reports as NotFound.
    m_answered = true;
    m_receipt = std::move(receipt);
    // Diagnostics only.
    if (m_receipt)
        qCDebug(lcPellory).noquote() << "receipt shown" << QString::fromUtf8(json::dump(m_receipt->toJson()));
    // Emitted only once m_receipt is in place, since handlers read the getters straight away.
    Q_EMIT contentChanged();
    Q_EMIT displayChanged();
}

ReceiptInfoState::Display ReceiptInfoState::display() const
{
    // m_answered separates "no answer yet" from "answered with nothing"; m_receipt is empty in
    // both cases. During a reload the store's flag brings Busy back, although the earlier receipt
    // is still held.
    if (store().isLoadingReceipt() || !m_answered)
        return Display::Busy;
    return m_receipt ? Display::Receipt : Display::NotFound;
}

QVariant ReceiptInfoState::receipt() const { return qml::value(m_receipt); }

QString ReceiptInfoState::title() const
{
    // Without a receipt, or without a number in it, the title ends at the "#".
    const QString number = m_receipt && m_receipt->receiptNumber ? QString::number(*m_receipt->receiptNumber) : QString();
    return Lang::current().receipts_receipt() + QStringLiteral(" #") + number;
}

QVariantList ReceiptInfoState::infoRows() const
{
    if (!m_receipt)
        return {};
    const ReceiptDetailsModel &r = *m_receipt;
    const Lang lang = Lang::current();
    const auto &app = Locator::get<AppViewModel>();
    // Used for the date's format only. The captions follow the current language, which is read
    // separately; without a default language the code is empty.
    const QString languageCode = app.defaultLanguage() ? app.defaultLanguage()->code.value_or(QString()) : QString();
    const QString table = r.tableText.value_or(QString());

    QVariantList rows;
    const QString number = r.receiptNumber ? QString::number(*r.receiptNumber) : QString();
    // The space after the number is there with or without the cancelled mark, and the mark is the
    // same Greek word in every language.
    rows.append(row(colon(lang.receipts_receipt_num()),
                    number + u' ' + (r.canceled.value_or(false) ? QStringLiteral("(ΑΚΥΡΩΜΕΝΗ)") : QString())));
    // A receipt without a table (or with an empty table text) says so with this fixed word.
    rows.append(row(QString(), table.isEmpty() ? QStringLiteral("nope") : table));
    rows.append(row(string_helper::sanitizeUppercase(lang.receipts_type()), receipt_display::receiptTypeText(r.receiptType)));
    rows.append(row(colon(lang.receipts_receipt_date()),
                    string_helper::formatDate(r.dtStamp.value_or(QString()), QStringLiteral("fullDate"), languageCode)));
    // The origin and the table; the origin alone for a receipt without a table.
    const QString origin = receipt_display::orderOriginText(app.initialData(), r.orderOrigin);
    rows.append(row(colon(lang.receipts_receipt_order_type()), table.isEmpty() ? origin : origin + QStringLiteral(" - ") + table));
    // Left out for a receipt without payments, whereas the price rows below are always added.
    if (r.paymentTypeHistories && !r.paymentTypeHistories->empty())
        rows.append(row(colon(lang.receipts_receipt_payment_type()), receipt_display::paymentMethodsText(*r.paymentTypeHistories)));
    rows.append(row(colon(lang.receipts_receipt_net_price()), string_helper::formatCurrency(r.totalNetPrice)));
    rows.append(row(colon(lang.receipts_receipt_vat_price()), string_helper::formatCurrency(r.totalVatPrice)));
    rows.append(row(colon(lang.receipts_receipt_total()), string_helper::formatCurrency(r.totalPrice)));
    return rows;
}

QVariantList ReceiptInfoState::lines() const
{
    QVariantList lines;
    // The receipt, its order and the order's product list can each be absent; then there are no
    // lines.
    if (!m_receipt || !m_receipt->order || !m_receipt->order->orderProducts)
        return lines;
    const auto &catalogue = Locator::get<ProductCategoryViewModel>();
    for (const OrderProductModel &line : *m_receipt->order->orderProducts) {
        // The pointer is null for a line without a product id or with one the catalogue lacks, and
        // the row then carries an invalid QVariant, which QML sees as undefined. A product that is
        // found is copied into the row, so the row does not hold on to the catalogue's memory.
        const CatalogueProductModel *product = line.productId ? catalogue.productById(*line.productId) : nullptr;
        lines.append(QVariantMap{{QStringLiteral("item"), QVariant::fromValue(line)},
                                 {QStringLiteral("product"), product ? QVariant::fromValue(*product) : QVariant()},
                                 {QStringLiteral("density"), order_line_display::density(line)}});
    }
    return lines;
}

QVariantList ReceiptInfoState::customerRows() const
{
    QVariantList rows;
    // Both a non-empty customer id and the customer record are required; one without the other
    // gives no rows.
    if (!m_receipt || !filled(m_receipt->customerId) || !m_receipt->customer)
        return rows;
    const Lang lang = Lang::current();
    const CustomerModel &customer = *m_receipt->customer;
    if (filled(m_receipt->customerName))
        rows.append(row(colon(lang.company()), *m_receipt->customerName));
    // The two tax rows depend on the invoice record being present, not on their texts, so an empty
    // text still shows its caption.
    if (customer.customerInvoiceInfo) {
        rows.append(row(colon(lang.customer_company_vat()), customer.customerInvoiceInfo->afm));
        rows.append(row(colon(lang.customer_company_tax_office()), customer.customerInvoiceInfo->doy));
    }
    if (filled(customer.phone))
        rows.append(row(colon(lang.customer_phone()), *customer.phone));
    if (filled(customer.mobile))
        rows.append(row(colon(lang.customer_mobile()), *customer.mobile));
    if (filled(customer.email))
        rows.append(row(QStringLiteral("EMAIL: "), *customer.email));
    // Only the first address is shown, however many the customer has.
    if (customer.customerAddresses && !customer.customerAddresses->empty())
        rows.append(row(lang.customer_company_address(), receipt_display::addressText(customer.customerAddresses->front())));
    return rows;
}

bool ReceiptInfoState::canAlter() const
{
    // Tests for a receipt first, so the action is not offered before the answer arrives or after a
    // failed load.
    return m_receipt && receipt_display::actionsFor(m_receipt->receiptType, m_receipt->canceled).alter;
}

bool ReceiptInfoState::canCancel() const
{
    return m_receipt && receipt_display::actionsFor(m_receipt->receiptType, m_receipt->canceled).cancel;
}

// Reprinting needs no permission from the receipt type, so nothing is tested before asking;
// reprint() itself needs a loaded receipt with an id.
void ReceiptInfoState::askReprint() { startDetached(confirmThen(Action::Reprint)); }

void ReceiptInfoState::askAlter()
{
    if (canAlter())
        startDetached(confirmThen(Action::Alter));
}

void ReceiptInfoState::askCancel()
{
    // Tested before asking and again in cancel(), because a language change can reload the receipt
    // while the dialog is open. ALTER is tested twice in the same way.
    if (canCancel())
        startDetached(confirmThen(Action::Cancel));
}

// The confirmation's title (a fixed Greek text, whatever the language), question and confirming
// word (the action's own, as its button on the panel reads) for `action`.
QVariantMap ReceiptInfoState::alertFor(Action action)
{
    const Lang lang = Lang::current();
    QString title;
    QString question;
    QString confirm;
    switch (action) {
    case Action::Reprint:
        title = QStringLiteral("Επανεκτύπωση");
        question = lang.order_reprint_receipt_confirm_message();
        confirm = lang.receipts_reprint();
        break;
    case Action::Alter:
        title = QStringLiteral("Μετατροπή σε τιμολόγιο");
        question = lang.order_alter_receipt_confirm_message();
        confirm = lang.receipts_alter();
        break;
    case Action::Cancel:
        title = QStringLiteral("Ακύρωση απόδειξης");
        question = lang.order_cancel_receipt_confirm_message();
        confirm = lang.action_cancel();
        break;
    }
    return {{QStringLiteral("title"), title}, {QStringLiteral("text"), question}, {QStringLiteral("confirmText"), confirm}};
}

QCoro::Task<> ReceiptInfoState::confirmThen(Action action)
{
    // Becomes null if the panel is destroyed while the dialog is open. After the co_await, members
    // are reached through self alone, as this may no longer exist.
    QPointer<ReceiptInfoState> self(this);
    const QVariant answer = co_await DialogHost::instance().dialog(alertScreen(), alertFor(action));
    // Cancelled, dismissed, or the panel closed meanwhile: nothing happens.
    if (!self || answer != QVariant(true))
        co_return;
    // For ALTER and CANCEL the action comes before closeRequested: it reads m_receipt, and a
    // handler of that signal may take the panel down.
    switch (action) {
    case Action::Reprint: self->reprint(); break;
    case Action::Alter:
        self->alterToInvoice();
        Q_EMIT self->closeRequested();
        break;
    case Action::Cancel:
        self->cancel();
        Q_EMIT self->closeRequested();
        break;
    }
}

void ReceiptInfoState::reprint()
{
    // The request runs detached, so nothing here waits for its outcome.
    if (m_receipt && m_receipt->id)
        startDetached(store().reprintReceipt(*m_receipt->id));
}

void ReceiptInfoState::cancel()
{
    // The order matters: canCancel() is false without a receipt, which makes the access to
    // m_receipt->id after it valid.
    if (canCancel() && m_receipt->id)
        startDetached(store().cancelReceipt(*m_receipt->id));
}

void ReceiptInfoState::alterToInvoice()
{
    // As in cancel(), canAlter() also vouches for a loaded receipt before its id is read. Without
    // an id the sheet does not open, as there is nothing to link a customer to.
    if (!canAlter() || !m_receipt->id)
        return;
    CustomerDialogs::instance().link(QVariant(*m_receipt->id));
}
