#pragma once
// Lang: every user-visible text by message name, in the language loaded last.
//
//     Lang::current().drawer_logout()      "LOG OUT", "ΑΠΟΣΥΝΔΕΣΗ" or "CERRAR SESIÓN"
//     Lang::current().results_text(3)     "Found 3 results for "
//     Lang::load({QStringLiteral("el")});  switch to Greek; every later read is Greek
//
// The accessors (one per message of catalogue_en.json, generated into LangMessages) carry their
// English text and look the message up in the catalogue of the current locale each time they are
// read, falling back to the English text where that catalogue lacks the message or no catalogue
// matches the locale. A Lang holds no texts: two instances read at the same moment agree.
// QML reads the same texts through the singleton `Lang` (lang_texts.h), which follows a switch live.
#include "core/localization/lang_lookup.h"
#include "core/localization/lang_messages.h"
#include "core/localization/locale_name.h"

#include <QObject>
#include <QStringList>

class Lang : public LangMessages {
public:
    // The instance of the most recent load. Before the first load it is a valid instance whose
    // texts are English, so no caller can meet a missing Lang.
    static Lang current();

    // Switches the language: registers the locale's catalogue when there is one, makes the locale's
    // canonical name the default locale name (also for QLocale, so numbers and dates follow it),
    // and returns the new current instance. A locale without a catalogue ("de") shows English,
    // with its own plural rules. Complete when it returns; the next statement sees the new language.
    static Lang load(const LangLocale &locale);

    // Whether a catalogue exists for the locale's language ("en", "el", "es"); script and country
    // do not matter.
    static bool isSupported(const LangLocale &locale);
    static const QStringList &supportedLanguageCodes();

    // The default locale name in force ("el", "en_US"); empty before the first load or lookup.
    static QString localeName();

    // Instances differ only in identity: each load makes a new one.
    quint64 instanceId() const { return m_instanceId; }

private:
    explicit Lang(quint64 instanceId) : m_instanceId(instanceId) {}

    quint64 m_instanceId;
};

// Signals every change of language, for what shows texts and must refresh (the QML singleton).
class LangNotifier : public QObject {
    Q_OBJECT

public:
    static LangNotifier *instance();

signals:
    void languageChanged();
};
