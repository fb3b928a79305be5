#pragma once
// The link-customer dialog's search as the user types: each change of `text` waits for a pause
// of 800 ms in the typing (on the stores' clock), then searches with the whole text when it has
// at least 3 characters and empties the results otherwise. A change within the pause replaces the
// pending search, and cancel() (the dialog closing) drops it, so fast typing sends one request
// and a closed dialog sends none. The results are OrderSettingsViewModel.customers.
//
//     CustomerSearch { id: search }          search.text = field.text      search.cancel()
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class CustomerSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The text is long enough to be searched for (the count line shows only then).
    Q_PROPERTY(bool searchable READ searchable NOTIFY textChanged)

public:
    static constexpr std::chrono::milliseconds typingPause{800};

    explicit CustomerSearch(QObject *parent = nullptr);
    ~CustomerSearch() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool searchable() const;

    // Drops the pending search, if any.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void textChanged();

private:
    void schedule();

    QString m_text;
    // Counts the changes; a pending search runs only if no change came after it.
    quint64 m_generation = 0;
};
