#pragma once
// The process-wide lookup state behind Lang: the registry of loaded catalogues and the default
// locale name whose catalogue the accessors read. UI thread only; nothing here locks.
#include "core/localization/message_lookup.h"

#include <QString>

#include <optional>

// Registers the catalogue that `localeName` resolves to among "el", "en" and "es" (so "el_GR" and
// "EL" register "el"). True when there is one, now registered; false, registering nothing, when
// there is none. A registered catalogue stays for the rest of the run.
bool initializeMessages(const QString &localeName);

namespace lang_lookup {

// A plain message: its text in the current catalogue, else `english`.
QString text(const QString &name, const QString &english);

// A plural message: its entry in the current catalogue, else `english`, in the form that the plural
// rules of the current locale choose for `count`.
QString plural(const QString &name, int count, const PluralForms &english);

// The default locale name, unset until a load or the first lookup with catalogues registered
// (which takes "en_US").
std::optional<QString> defaultLocaleName();
void setDefaultLocaleName(const QString &name);

// Changes whenever the default locale name changes or a catalogue is registered, that is whenever
// the texts that the accessors return may have changed.
quint64 revision();

// Back to the state at process start: no catalogue registered, no default locale name.
void resetForTesting();

} // namespace lang_lookup
