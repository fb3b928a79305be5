#pragma once
// The base of every store: observable fields as Q_PROPERTYs that notify only on a changed value,
// named actions for diagnostics, and a toString built from the meta-object.
//
// A store declares its fields, in order, with
//     PELLORY_STATE(bool, isAuth, false)          // a value QML reads as is
//     PELLORY_OPTIONAL_STATE(QString, apiUrl)     // std::optional<T>; QML reads undefined when absent
//     PELLORY_VALUE_STATE(std::vector<TableModel>, tables)  // records and lists; QML reads values
// Each gives `name()` to read, `write_name(value)` to write (no-op for an equal value; a value
// given as an rvalue is moved in) and the signal `nameChanged()`. Actions open an `ActionRun` so their name shows in diagnostics as
// "_<Store>Base.<action>".
// A read-only property derived from a field (a text form for QML) is declared STORED false, so
// toString leaves it out.
#include "core/models/qml_value.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class Store : public QObject {
    Q_OBJECT
public:
    // `baseName` is the store's name with a leading underscore and the suffix "Base".
    explicit Store(QString baseName, QObject *parent = nullptr);

    const QString &baseName() const { return m_baseName; }
    // "_AppViewModelBase.selectedIndex"
    QString atomName(const char *field) const;
    // "_AppViewModelBase.setSnackMessage"
    QString actionName(const char *action) const;

    // Every observable field in declaration order as "name: value", joined by ",\n", followed by
    // "\n    ". Absent values print "null"; secret fields print "***" when set.
    Q_INVOKABLE QString toString() const;

    // Names of the actions running now, innermost last (asynchronous ones while suspended too).
    const QStringList &runningActions() const { return m_running; }

    // Keeps an action's name on the store while its body runs; ends on every path out. An
    // asynchronous action may end after its store is gone (a load answering once the stores were
    // dropped): its end then leaves the memory alone.
    class ActionRun {
    public:
        ActionRun(Store *store, const char *action);
        ~ActionRun();
        ActionRun(const ActionRun &) = delete;
        ActionRun &operator=(const ActionRun &) = delete;

    private:
        QPointer<Store> m_store;
        QString m_name;
    };

protected:
    // Fields whose values are never printed (tokens).
    virtual QStringList secretFields() const { return {}; }

private:
    QString m_baseName;
    QStringList m_running;
};


namespace store_state {
// The one write rule of every store field: store and report a change only when the value differs.
template <typename T>
bool assignIfChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
// The same for a value the caller gives up: a new list (a whole catalogue) moves in, uncopied.
template <typename T>
bool assignIfChanged(T &field, T &&value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}
} // namespace store_state

// What every kind of field shares: the reader, the notifying writer and the change signal, for a
// field stored as `Stored`.
#define PELLORY_STATE_ACCESS_(Stored, name)                                             \
public:                                                                                 \
    const Stored &name() const { return m_##name; }                                     \
    void write_##name(const Stored &value)                                              \
    {                                                                                   \
        if (::store_state::assignIfChanged(m_##name, value))                            \
            Q_EMIT name##Changed();                                                     \
    }                                                                                   \
    void write_##name(Stored &&value)                                                   \
    {                                                                                   \
        if (::store_state::assignIfChanged(m_##name, std::move(value)))                 \
            Q_EMIT name##Changed();                                                     \
    }                                                                                   \
    Q_SIGNAL void name##Changed();

#define PELLORY_STATE(Type, name, ...)                                                  \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                \
    PELLORY_STATE_ACCESS_(Type, name)                                                   \
                                                                                        \
private:                                                                                \
    Type m_##name{__VA_ARGS__};

#define PELLORY_OPTIONAL_STATE(Type, name)                                              \
    Q_PROPERTY(QVariant name READ qml_##name NOTIFY name##Changed)                      \
    PELLORY_STATE_ACCESS_(std::optional<Type>, name)                                    \
    QVariant qml_##name() const { return ::qml::value(m_##name); }                      \
                                                                                        \
private:                                                                                \
    std::optional<Type> m_##name;

#define PELLORY_VALUE_STATE(Type, name, ...)                                            \
    Q_PROPERTY(QVariant name READ qml_##name NOTIFY name##Changed)                      \
    PELLORY_STATE_ACCESS_(Type, name)                                                   \
    QVariant qml_##name() const { return ::qml::value(m_##name); }                      \
                                                                                        \
private:                                                                                \
    Type m_##name{__VA_ARGS__};

// A field another object holds, shown as this store's own: the same reader, writer and signal
// (the store connects `source`'s signal to its own). `source` is a member naming that object.
#define PELLORY_FORWARDED_ACCESS_(Stored, name, source)                                 \
public:                                                                                 \
    const Stored &name() const { return source.name(); }                                \
    void write_##name(const Stored &value) { source.write_##name(value); }              \
    void write_##name(Stored &&value) { source.write_##name(std::move(value)); }        \
    Q_SIGNAL void name##Changed();                                                      \
                                                                                        \
private:

#define PELLORY_FORWARDED_STATE(Type, name, source)                                     \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                \
    PELLORY_FORWARDED_ACCESS_(Type, name, source)

#define PELLORY_FORWARDED_OPTIONAL_STATE(Type, name, source)                            \
    Q_PROPERTY(QVariant name READ qml_##name NOTIFY name##Changed)                      \
public:                                                                                 \
    QVariant qml_##name() const { return source.qml_##name(); }                        \
    PELLORY_FORWARDED_ACCESS_(std::optional<Type>, name, source)

#define PELLORY_FORWARDED_VALUE_STATE(Type, name, source)                               \
    Q_PROPERTY(QVariant name READ qml_##name NOTIFY name##Changed)                      \
public:                                                                                 \
    QVariant qml_##name() const { return source.qml_##name(); }                        \
    PELLORY_FORWARDED_ACCESS_(Type, name, source)
