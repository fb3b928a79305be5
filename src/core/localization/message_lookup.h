#pragma once
// A message catalogue: one per language, found by its exact locale name, mapping message names to
// entries. Each is built once, on first use, and never changes afterwards.
#include <QHash>
#include <QString>
#include <QStringList>

#include <variant>

// The two forms of a plural message, each made of fixed pieces around the count.
struct PluralForms {
    QString oneBefore;
    QString oneAfter;
    QString otherBefore;
    QString otherAfter;

    // The chosen form with the count as plain decimal digits ("1000", never "1,000").
    QString format(int count, bool one) const;
    bool operator==(const PluralForms &) const = default;
};

// A plain text, or a plural message whose form the caller picks by the plural rules.
class MessageEntry {
public:
    explicit MessageEntry(QString text) : m_value(std::move(text)) {}
    explicit MessageEntry(PluralForms forms) : m_value(std::move(forms)) {}

    bool isPlural() const { return std::holds_alternative<PluralForms>(m_value); }
    // The text of a plain entry; empty for a plural one.
    QString text() const;
    // A plural entry's form for the count; a plain entry gives its text whatever the count.
    QString format(int count, bool one) const;

private:
    std::variant<QString, PluralForms> m_value;
};

struct MessageLookup {
    QHash<QString, MessageEntry> messages;
};

namespace message_lookup {

// The catalogue of exactly this name ("el" Greek, "en" English, "es" Spanish); null for any other.
const MessageLookup *find(const QString &localeName);

// The names of the compiled catalogues.
const QStringList &catalogueNames();

} // namespace message_lookup
