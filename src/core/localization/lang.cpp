/*
 * Switches the language and signals listeners when the lookup state has changed. A load registers
 * the catalogue, sets the default locale for texts and for QLocale, and then takes a new instance
 * number.
 */
#include "core/localization/lang.h"

#include "core/helpers/logger.h"

#include <QLocale>

namespace {

quint64 &currentInstanceId()
{
    static quint64 id = 0;  // the instance in force before any load
    return id;
}

} // namespace

Lang Lang::current()
{
    return Lang(currentInstanceId());
}

Lang Lang::load(const LangLocale &locale)
{
    // Taken before anything changes, for the comparison below: a load that leaves the revision
    // alone still returns a new instance but sends no signal.
    const quint64 revisionBefore = lang_lookup::revision();
    const QString name = locale_name::canonical(locale_name::of(locale));
    const bool hasCatalogue = initializeMessages(name);
    lang_lookup::setDefaultLocaleName(name);
    QLocale::setDefault(QLocale(name));
    qCDebug(lcPellory) << "language" << name << (hasCatalogue ? "loaded" : "has no catalogue, showing English");

    // Counted up before the signal, so a listener that calls current() already gets the new
    // instance.
    const Lang loaded(++currentInstanceId());
    if (lang_lookup::revision() != revisionBefore)
        emit LangNotifier::instance()->languageChanged();
    return loaded;
}

bool Lang::isSupported(const LangLocale &locale)
{
    return supportedLanguageCodes().contains(locale.languageCode);
}

const QStringList &Lang::supportedLanguageCodes()
{
    return message_lookup::catalogueNames();
}

QString Lang::localeName()
{
    return lang_lookup::defaultLocaleName().value_or(QString());
}

LangNotifier *LangNotifier::instance()
{
    static LangNotifier notifier;
    return &notifier;
}
