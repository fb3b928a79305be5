#pragma once
// The split sheet's two steps: first the units to move (the unit picker), then the table to move
// them to (the table picker). Moving every sent unit is refused here, since that is a move: the
// refusal shows for 3 s on the stores' clock (a new refusal shows it for 3 s from then) or until
// SELECT TABLE passes.
#include "features/order_settings/viewmodel/table_picker_model.h"
#include "features/order_settings/viewmodel/unit_selection_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class SplitSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(UnitPicker *units READ units CONSTANT)
    Q_PROPERTY(TablePicker *tables READ tables CONSTANT)
    // "selectProducts" (choosing units) or "selectTable" (choosing the target).
    Q_PROPERTY(QString step READ step NOTIFY stepChanged)
    // The refusal shown under the route row; "" shows nothing.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // BACK in the table step while units are chosen; SPLIT once a target is chosen too.
    Q_PROPERTY(bool showBack READ showBack NOTIFY buttonsChanged)
    Q_PROPERTY(bool showSplit READ showSplit NOTIFY buttonsChanged)

public:
    static constexpr std::chrono::milliseconds refusalShown{3000};

    explicit SplitSheetState(QObject *parent = nullptr);

    // Takes the sent lines and the tables from the stores, as the sheet opens.
    Q_INVOKABLE void open();

    // SELECT TABLE: on to the table step, unless every sent unit is chosen (refused).
    Q_INVOKABLE void selectTable();
    // BACK: to the unit step with nothing chosen and no target.
    Q_INVOKABLE void back();
    // SPLIT: starts the split of the chosen units to the target (one line id per unit), all units
    // moved when they are all of the table's units as the order store counts them. False, and
    // nothing sent, unless units and a target are chosen.
    Q_INVOKABLE bool split();

    UnitPicker *units() { return &m_units; }
    TablePicker *tables() { return &m_tables; }
    QString step() const { return m_step; }
    QString error() const { return m_error; }
    bool showBack() const { return m_step == selectTableStep && m_units.selectedCount() > 0; }
    bool showSplit() const { return showBack() && m_tables.hasTarget(); }

    static inline const QString selectProductsStep = QStringLiteral("selectProducts");
    static inline const QString selectTableStep = QStringLiteral("selectTable");

Q_SIGNALS:
    void stepChanged();
    void errorChanged();
    void buttonsChanged();

private:
    void setStep(const QString &step);
    void setError(const QString &error);
    QCoro::Task<> clearErrorLater(quint64 refusal);

    UnitPicker m_units;
    TablePicker m_tables;
    QString m_step = selectProductsStep;
    QString m_error;
    // Counts refusals, so that only the last one's wait clears the text.
    quint64 m_refusals = 0;
};
