#pragma once
// The text, money, date, colour and screen-size helpers, for QML: `StringHelper.formatCurrency(x)`.
// Records arrive as their QML value types (or lists of them); absent values as undefined.
#include <QColor>
#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QmlStringHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StringHelper)
    QML_SINGLETON
    Q_PROPERTY(double gridSpacing READ gridSpacing CONSTANT)
    // `StringHelper.formatCurrency(x)` in a binding: a function held by a property that notifies on
    // every change of language, so the amount takes the new language's form without being rebuilt.
    Q_PROPERTY(QJSValue formatCurrency READ formatCurrencyFunction NOTIFY languageChanged)
    Q_PROPERTY(QJSValue formatCurrencyNoDecimals READ formatCurrencyNoDecimalsFunction NOTIFY languageChanged)

public:
    explicit QmlStringHelper(QObject *parent = nullptr);

    Q_INVOKABLE QString formatNumber(double value) const;
    // What the two functions above call.
    Q_INVOKABLE QString currencyText(double amount) const;
    Q_INVOKABLE QString currencyTextNoDecimals(double amount) const;
    QJSValue formatCurrencyFunction();
    QJSValue formatCurrencyNoDecimalsFunction();
    Q_INVOKABLE QString makePercentage(const QString &text) const;
    // A keypad's amount text in cents, as currency units: "01250" gives 12.5, exact to the cent.
    // A text with a decimal point (after the exact-total key) is read as a number: "250.05" gives
    // 2.5005. 0 for a text that is no number.
    Q_INVOKABLE double amountOfCents(const QString &text) const;
    // The stores' clock's "now", for a screen's "today" (a test moves it).
    Q_INVOKABLE QDateTime now() const;
    // A list of paymentHistoryModel values; the sum of the amounts not cancelled, to the cent.
    Q_INVOKABLE double calculatePaid(const QVariant &payments) const;

    Q_INVOKABLE QString formatDate(const QString &dateText, const QString &kind, const QString &languageCode) const;
    // Either argument may be a date (JS Date) or an ISO 8601 text; "" when one is neither.
    Q_INVOKABLE QString getTimeDifference(const QVariant &later, const QVariant &earlier, bool withDays) const;

    // The current language id; undefined before login.
    Q_INVOKABLE QVariant getLangId() const;
    // A list of textModel values: the entry in the current language, else the first; undefined
    // for an empty list.
    Q_INVOKABLE QVariant getText(const QVariant &texts) const;
    // A catalogueProductModel, a size id and a weight (undefined for none).
    Q_INVOKABLE QString getProductSize(const QVariant &product, const QVariant &sizeId, const QVariant &weight) const;
    // The course name in the current language ("" when unknown), and the table plan's course name
    // from the branch-data snapshot (the number when unknown).
    Q_INVOKABLE QString getPlateOrder(int plateOrder) const;
    Q_INVOKABLE QString plateOrder(int plateOrder) const;
    Q_INVOKABLE QString sanitizeUppercase(const QString &text) const;
    Q_INVOKABLE int resetCode() const;

    Q_INVOKABLE QColor colorFromHex(const QString &hex) const;
    Q_INVOKABLE bool isDark(const QString &hex) const;
    Q_INVOKABLE bool isBackgroundDark(const QString &hex) const;
    Q_INVOKABLE QColor productStatusColor(int status) const;

    // The language's own name from the built-in list: exact code match (the footer), or without
    // regard to case (the settings drawer); "" for an unknown or absent code.
    Q_INVOKABLE QString languageLabel(const QVariant &code) const;
    Q_INVOKABLE QString languageLabelAnyCase(const QVariant &code) const;

    Q_INVOKABLE bool isMobile(double width) const;
    Q_INVOKABLE bool isTablet(double width) const;
    Q_INVOKABLE bool isDesktop(double width) const;

    // The tile grid for a grid `width` wide of tiles at most `maxExtent` wide.
    Q_INVOKABLE int gridColumns(double width, double maxExtent) const;
    Q_INVOKABLE double gridTileExtent(double width, double maxExtent) const;
    double gridSpacing() const;

signals:
    void languageChanged();

private:
    QJSValue functionCalling(const QString &method, QJSValue &held);

    QJSValue m_formatCurrency;
    QJSValue m_formatCurrencyNoDecimals;
};
