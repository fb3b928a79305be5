/*
 * Steers the split from choosing units to choosing a table and finally hands both to
 * OrderSettingsViewModel::splitTable(). open() loads the two pickers from the stores and must come
 * first; selectTable() then advances or refuses, and back() starts the choice over. Button
 * visibility is computed from the step and both pickers, so a change in any of them is passed on
 * as buttonsChanged.
 */
#include "features/order_settings/viewmodel/split_sheet_state.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QPointer>

SplitSheetState::SplitSheetState(QObject *parent) : QObject(parent)
{
    m_tables.setVariant(table_picker::Variant::Split);
    connect(&m_units, &UnitPicker::selectionChanged, this, &SplitSheetState::buttonsChanged);
    connect(&m_tables, &TablePicker::targetChanged, this, &SplitSheetState::buttonsChanged);
}

void SplitSheetState::open()
{
    m_units.takeSentLines();
    m_tables.takeTables();
    setStep(selectProductsStep);
    setError(QString());
}

void SplitSheetState::setStep(const QString &step)
{
    if (step == m_step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
    Q_EMIT buttonsChanged();
}

void SplitSheetState::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void SplitSheetState::selectTable()
{
    // With nothing sent, nothing chosen equals everything chosen: refused as well.
    if (m_units.selectedCount() == m_units.totalProducts()) {
        setError(Lang::current().split_error());
        // Each refusal gets its own number. With refusals at 0 s and 2 s, the first wait ends at 3
        // s, finds the count at 2 and leaves the text; the second clears it at 5 s.
        startDetached(clearErrorLater(++m_refusals));
        return;
    }
    // An earlier refusal no longer applies to the units chosen now.
    setError(QString());
    setStep(selectTableStep);
}

QCoro::Task<> SplitSheetState::clearErrorLater(quint64 refusal)
{
    // Taken before the wait, because the object may be destroyed while the coroutine is suspended
    // and `this` could not be tested afterwards.
    QPointer<SplitSheetState> self(this);
    co_await app_clock::delay(refusalShown);
    // Gone with its sheet, or refused again since: the later refusal clears the text.
    if (!self || self->m_refusals != refusal)
        co_return;
    self->setError(QString());
}

void SplitSheetState::back()
{
    m_units.clear();
    m_tables.clearTarget();
    setStep(selectProductsStep);
}

bool SplitSheetState::split()
{
    if (!showSplit())
        return false;
    const QStringList ids = m_units.lineIds();
    const int tableUnits = Locator::get<OrderViewModel>().totalTableItems();
    qCDebug(lcPellory).noquote() << QStringLiteral("%1  %2").arg(ids.size()).arg(m_units.totalProducts());
    const QString tableA = Locator::get<TableCategoryViewModel>().selectedTable().value_or(QString());
    // The second argument is true when every unit goes: 3 ids against 3 table units give true, 3
    // against 5 give false. The result is not awaited, so split() returning true means started,
    // not succeeded.
    startDetached(Locator::get<OrderSettingsViewModel>().splitTable(ids, tableUnits == ids.size(), tableA, m_tables.targetId()));
    return true;
}
