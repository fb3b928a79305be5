#pragma once
// The state of the receipts page's wide layout (ReceiptsDesktopView makes one): which receipt's
// details are open, the middle column's title, what the grid shows, SEARCH, and the refresh after
// a cancel or a change into an invoice. Made with the layout, so every visit starts afresh: no
// filters, today's receipts, no details open, and the catalogue reloaded for the receipts' lines.
// A change of language searches the same day and filters again, so the cards name what they show
// in the new language.
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class ReceiptsPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The receipt whose details panel is open; undefined for none.
    Q_PROPERTY(QVariant receiptId READ receiptId NOTIFY receiptIdChanged)
    // "RECEIPTS (12)": the upper-cased title with the count of a non-empty list.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // What the grid shows.
    Q_PROPERTY(ListState listState READ listState NOTIFY listStateChanged)

public:
    enum class ListState { Busy, Cards, NoResults, Failed };
    Q_ENUM(ListState)

    explicit ReceiptsPageState(QObject *parent = nullptr);

    QVariant receiptId() const;
    QString title() const;
    ListState listState() const;

    // Opens the details of `receiptId` as a new panel: the open one closes at once and the new
    // one opens 50 ms later; of several taps within the pause the last one wins.
    Q_INVOKABLE void setReceiptId(const QString &receiptId);
    // Closes the details panel.
    Q_INVOKABLE void refreshView();
    // SEARCH: closes the details panel and searches the chosen day with the ticked filters.
    Q_INVOKABLE void search();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void receiptIdChanged();
    void titleChanged();
    void listStateChanged();

private:
    void writeReceiptId(std::optional<QString> receiptId);
    // The store has marked its list stale (a receipt was cancelled or became an invoice).
    void refreshIfAsked();

    std::optional<QString> m_receiptId;
    // Counts selections, so that a tap overtaken by a later one within the pause opens nothing.
    quint64 m_selection = 0;
};
