/*
 * Finds the text for a message name in the catalogue that the default locale name resolves to, and
 * falls back to the English its caller passes in. Everything works on one LookupState: registering
 * a catalogue or changing the name bumps the revision and drops the cached resolution, which the
 * next lookup computes again. Registering does not select a language; setDefaultLocaleName does
 * that separately.
 */
#include "core/localization/lang_lookup.h"

#include "core/localization/locale_name.h"
#include "core/localization/plural_rules.h"

#include <QHash>

namespace {

struct LookupState {
    // Unset until the first catalogue is registered; every text is English until then.
    std::optional<QHash<QString, const MessageLookup *>> registry;
    std::optional<QString> defaultLocaleName;
    quint64 revision = 0;

    // What the default locale name resolved to in the registry, kept until the name changes or a
    // catalogue is registered, so that a lookup is one hash probe.
    bool resolvedValid = false;
    // Null is a valid cached answer (no registered catalogue fits the name), so resolvedValid, not
    // this pointer, tells whether to resolve again.
    const MessageLookup *resolved = nullptr;

    void changed()
    {
        ++revision;
        resolvedValid = false;
    }
};

LookupState &state()
{
    static LookupState instance;
    return instance;
}

// The catalogue of the current locale, or null when the English defaults apply.
const MessageLookup *currentCatalogue()
{
    LookupState &s = state();
    if (!s.registry)
        return nullptr;
    if (!s.defaultLocaleName) {
        // A plain lookup can bump the revision here, once: the first one after a registration when
        // no name was set.
        s.defaultLocaleName = QStringLiteral("en_US");
        s.changed();
    }
    if (!s.resolvedValid) {
        const auto &registry = *s.registry;
        // With only "en" registered, "en_US" misses as it stands and in canonical form, then
        // matches as "en"; with only "el" registered it finds nothing and the English defaults
        // apply.
        const auto name = locale_name::resolve(*s.defaultLocaleName, [&](const QString &n) { return registry.contains(n); });
        s.resolved = name ? registry.value(*name) : nullptr;
        s.resolvedValid = true;
    }
    return s.resolved;
}

QString pluralRulesLocale()
{
    // Falls back without storing the name, so asking for a plural before any registration leaves
    // the state and revision untouched.
    return state().defaultLocaleName.value_or(QStringLiteral("en_US"));
}

} // namespace

bool initializeMessages(const QString &localeName)
{
    const QStringList &available = message_lookup::catalogueNames();
    const auto resolved = locale_name::resolve(localeName, [&](const QString &n) { return available.contains(n); });
    if (!resolved)
        return false;
    LookupState &s = state();
    if (!s.registry)
        s.registry.emplace();
    // Registering the same language again changes nothing and keeps the revision, so it causes no
    // needless refresh.
    if (!s.registry->contains(*resolved)) {
        const MessageLookup *catalogue = message_lookup::find(*resolved);
        s.registry->insert(*resolved, catalogue);
        s.registry->insert(locale_name::canonical(*resolved), catalogue);
        s.changed();
    }
    return true;
}

namespace lang_lookup {

QString text(const QString &name, const QString &english)
{
    if (const MessageLookup *catalogue = currentCatalogue()) {
        const auto it = catalogue->messages.constFind(name);
        if (it != catalogue->messages.constEnd())
            return it->text();
    }
    return english;
}

QString plural(const QString &name, int count, const PluralForms &english)
{
    const MessageLookup *catalogue = currentCatalogue();
    const bool one = plural_rules::isOne(pluralRulesLocale(), count);
    if (catalogue) {
        const auto it = catalogue->messages.constFind(name);
        if (it != catalogue->messages.constEnd())
            return it->format(count, one);
    }
    return english.format(count, one);
}

std::optional<QString> defaultLocaleName()
{
    return state().defaultLocaleName;
}

void setDefaultLocaleName(const QString &name)
{
    LookupState &s = state();
    // An unset name equals no string, so the first call counts as a change even for "en_US".
    if (s.defaultLocaleName == name)
        return;
    s.defaultLocaleName = name;
    s.changed();
}

quint64 revision()
{
    return state().revision;
}

void resetForTesting()
{
    LookupState &s = state();
    s.registry.reset();
    s.defaultLocaleName.reset();
    // The revision moves on instead of returning to 0, so a value remembered from before the reset
    // cannot match again.
    s.changed();
}

} // namespace lang_lookup
