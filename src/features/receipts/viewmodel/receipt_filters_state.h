#pragma once
// The state of the receipts page's filters column (ReceiptsFilters makes one): the choices of each
// section, what is ticked, the day box and the bounds of its picker. Each tick is handed to the
// receipts store at once; only SEARCH searches. Made with the column, so each visit starts with
// nothing ticked.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ReceiptFiltersState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The branch's order origins [{label, value}], the ten receipt types [{label, value}] and the
    // branch's payment types [{label, id}], each in its list's order. Without branch data, or
    // without the list in them, hasOrigins / hasPayments is false and the section shows its title
    // only.
    Q_PROPERTY(QVariantList origins READ origins NOTIFY choicesChanged)
    Q_PROPERTY(bool hasOrigins READ hasOrigins NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList types READ types NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList payments READ payments NOTIFY choicesChanged)
    Q_PROPERTY(bool hasPayments READ hasPayments NOTIFY choicesChanged)

    // What is ticked, in the order of ticking.
    Q_PROPERTY(QList<int> selectedOrigins READ selectedOrigins NOTIFY selectedOriginsChanged)
    Q_PROPERTY(QList<int> selectedTypes READ selectedTypes NOTIFY selectedTypesChanged)
    Q_PROPERTY(QStringList selectedPayments READ selectedPayments NOTIFY selectedPaymentsChanged)

    // The chosen day as d/MM/y ("7/01/2025"), or "Select day" while none is chosen.
    Q_PROPERTY(QString dayText READ dayText NOTIFY dayTextChanged)
    // The picker: from 1 January 2025 to today, opened at today, in the stored language (Greek
    // when none is stored).
    Q_PROPERTY(QDateTime firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDateTime lastDay READ lastDay NOTIFY dayTextChanged)
    Q_PROPERTY(QString pickerLanguage READ pickerLanguage CONSTANT)

public:
    explicit ReceiptFiltersState(QObject *parent = nullptr);

    QVariantList origins() const;
    bool hasOrigins() const;
    QVariantList types() const;
    QVariantList payments() const;
    bool hasPayments() const;
    const QList<int> &selectedOrigins() const { return m_origins; }
    const QList<int> &selectedTypes() const { return m_types; }
    const QStringList &selectedPayments() const { return m_payments; }
    QString dayText() const;
    QDateTime firstDay() const;
    QDateTime lastDay() const;
    QString pickerLanguage() const { return m_pickerLanguage; }

    // Each ticks the value when it is not ticked, else unticks it, and hands the list to the store.
    Q_INVOKABLE void setSelectedOrigin(int value);
    Q_INVOKABLE void setSelectedType(int value);
    Q_INVOKABLE void setSelectedPayment(const QString &id);
    // The picker's choice (its local day counts); a day outside the bounds changes nothing.
    Q_INVOKABLE void pickDay(const QDateTime &day);

    static QDate firstSelectableDay() { return QDate(2025, 1, 1); }

Q_SIGNALS:
    void choicesChanged();
    void selectedOriginsChanged();
    void selectedTypesChanged();
    void selectedPaymentsChanged();
    void dayTextChanged();

private:
    QList<int> m_origins;
    QList<int> m_types;
    QStringList m_payments;
    QString m_pickerLanguage;
};
