/*
 * Builds the choices of the filters column and keeps what is ticked. The ticks live here: each
 * change is handed as a whole list to the receipts store and then announced to QML. The day is
 * kept in the store instead, so pickDay() writes it there and dayText() reads it back when
 * selectedDayChanged arrives. Choices are built anew on each read, from the branch data and
 * language of that moment.
 */
#include "features/receipts/viewmodel/receipt_filters_state.h"

#include "core/constants/receipt_types.h"
#include "core/helpers/clock.h"
#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"
#include "core/init/utils/auth_utils.h"
#include "core/localization/lang.h"
#include "core/localization/lang_qml_support.h"
#include "features/app/viewmodel/app_store.h"
#include "features/receipts/viewmodel/receipt_display_rules.h"
#include "features/receipts/viewmodel/receipts_store.h"

#include <QVariantMap>

namespace {

ReceiptsViewModel &store() { return Locator::get<ReceiptsViewModel>(); }

const std::optional<InitialDataModel> &initialData() { return Locator::get<AppViewModel>().initialData(); }

} // namespace

ReceiptFiltersState::ReceiptFiltersState(QObject *parent)
    : QObject(parent), m_pickerLanguage(auth_utils::getLang().code.value_or(QStringLiteral("el")))
{
    connect(&Locator::get<AppViewModel>(), &AppViewModel::initialDataChanged, this, &ReceiptFiltersState::choicesChanged);
    connect(&store(), &ReceiptsViewModel::selectedDayChanged, this, &ReceiptFiltersState::dayTextChanged);
    // Both signals are needed: the labels are in the current language, and so is the text shown
    // while no day is chosen.
    lang_qml::forwardLanguageChanges(this, &ReceiptFiltersState::choicesChanged);
    lang_qml::forwardLanguageChanges(this, &ReceiptFiltersState::dayTextChanged);
}

QVariantList ReceiptFiltersState::origins() const
{
    QVariantList choices;
    // hasOrigins() guards the two dereferences in the loop's range. An entry without a value is
    // skipped, since a tick would have nothing to pass to setSelectedOrigin().
    if (hasOrigins())
        for (const OrderOriginsModel &origin : *initialData()->orderOrigins)
            if (origin.value)
                choices.append(QVariantMap{{QStringLiteral("label"), receipt_display::orderOriginName(origin)},
                                           {QStringLiteral("value"), *origin.value}});
    return choices;
}

// Tests that the list is present, not that it holds anything: an empty list still gives true.
bool ReceiptFiltersState::hasOrigins() const { return initialData() && initialData()->orderOrigins; }

QVariantList ReceiptFiltersState::types() const
{
    QVariantList choices;
    for (const ReceiptTypeModel &type : receipt_types::getReceiptTypes())
        choices.append(QVariantMap{{QStringLiteral("label"), type.text}, {QStringLiteral("value"), type.value}});
    return choices;
}

QVariantList ReceiptFiltersState::payments() const
{
    QVariantList choices;
    // Payment types are ticked by their id, so an entry without one is skipped; an entry without
    // texts stays in.
    if (hasPayments())
        for (const PaymentTypeModel &payment : *initialData()->paymentType)
            if (payment.id)
                choices.append(QVariantMap{
                    {QStringLiteral("label"), string_helper::getLangText(payment.text.value_or(LanguageTexts{}))},
                    {QStringLiteral("id"), *payment.id}});
    return choices;
}

bool ReceiptFiltersState::hasPayments() const { return initialData() && initialData()->paymentType; }

QString ReceiptFiltersState::dayText() const
{
    // The store holds the day alone, so midnight is appended below to give formatDate a full date
    // and time.
    const std::optional<QString> &day = store().selectedDay();
    if (!day)
        return Lang::current().receipts_select_date();
    // The day box always writes the day the Greek way, whatever the language.
    return string_helper::formatDate(*day + QStringLiteral("T00:00:00"), QStringLiteral("dayOnly"), QStringLiteral("el"));
}

QDateTime ReceiptFiltersState::firstDay() const { return QDateTime(firstSelectableDay(), QTime(0, 0)); }

QDateTime ReceiptFiltersState::lastDay() const { return QDateTime(app_clock::now().date(), QTime(0, 0)); }

void ReceiptFiltersState::setSelectedOrigin(int value)
{
    // The list changes first, then the store, then the signal goes out, so a handler of
    // selectedOriginsChanged finds both up to date. The two setters below keep the same order.
    m_origins = receipt_display::toggled(m_origins, value);
    store().setSelectedOrigins(m_origins);
    Q_EMIT selectedOriginsChanged();
}

void ReceiptFiltersState::setSelectedType(int value)
{
    m_types = receipt_display::toggled(m_types, value);
    store().setSelectedTypes(m_types);
    Q_EMIT selectedTypesChanged();
}

void ReceiptFiltersState::setSelectedPayment(const QString &id)
{
    m_payments = receipt_display::toggled(m_payments, id);
    store().setSelectedPayments(m_payments);
    Q_EMIT selectedPaymentsChanged();
}

void ReceiptFiltersState::pickDay(const QDateTime &day)
{
    // The date is taken after the change to local time: 22:30 UTC on 6 January is already 7
    // January at UTC+2.
    const QDate date = day.toLocalTime().date();
    // Both bounds are themselves allowed, so 1 January 2025 and today can be picked.
    if (!date.isValid() || date < firstSelectableDay() || date > app_clock::now().date())
        return;
    // No signal is emitted here; the store's selectedDayChanged is passed on as dayTextChanged.
    store().setSelectedDay(ReceiptsViewModel::dayText(date));
}
