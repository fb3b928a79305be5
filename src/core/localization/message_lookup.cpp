/*
 * Turns the compiled message tables into hash maps on demand and formats their entries. find
 * builds a catalogue the first time its name is asked for and keeps it in a static map, so callers
 * may hold the returned pointer for the rest of the run. The entries refer to the compiled
 * characters directly, so those tables have to outlive every map and string made from them.
 */
#include "core/localization/message_lookup.h"

#include "core/localization/message_catalogue_data.h"

#include <map>
#include <memory>

QString PluralForms::format(int count, bool one) const
{
    const QString digits = QString::number(count);
    // With the pieces "" and " items", a count of 3 gives "3 items"; a negative count keeps its
    // minus sign.
    return one ? oneBefore + digits + oneAfter : otherBefore + digits + otherAfter;
}

QString MessageEntry::text() const
{
    const auto *text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

QString MessageEntry::format(int count, bool one) const
{
    if (const auto *forms = std::get_if<PluralForms>(&m_value))
        return forms->format(count, one);
    // The variant has just two alternatives, so after the plural check the plain text is the one
    // left and std::get finds it.
    return std::get<QString>(m_value);
}

namespace {

// The compiled tables are static data, so the map's texts point at them instead of copying.
QString staticText(QStringView text)
{
    // fromRawData does not take ownership of the characters, so never pass text from a temporary
    // buffer here.
    return QString::fromRawData(text.data(), text.size());
}

std::unique_ptr<MessageLookup> build(const CatalogueSource &source)
{
    auto lookup = std::make_unique<MessageLookup>();
    lookup->messages.reserve(qsizetype(source.messages.size()));
    for (const MessageSource &message : source.messages) {
        if (message.isPlural)
            lookup->messages.insert(staticText(message.name),
                                    MessageEntry(PluralForms{staticText(message.oneBefore), staticText(message.oneAfter),
                                                             staticText(message.otherBefore), staticText(message.otherAfter)}));
        else
            lookup->messages.insert(staticText(message.name), MessageEntry(staticText(message.text)));
    }
    return lookup;
}

} // namespace

namespace message_lookup {

const MessageLookup *find(const QString &localeName)
{
    // UI thread only, like the rest of the lookup state.
    static std::map<QString, std::unique_ptr<MessageLookup>> built;
    // Nothing is erased from this map, which keeps the raw pointers in the lookup registry valid,
    // even after resetForTesting.
    if (const auto it = built.find(localeName); it != built.end())
        return it->second.get();
    for (const CatalogueSource &source : message_catalogue_data::catalogues())
        if (source.localeName == localeName)
            return built.emplace(localeName, build(source)).first->second.get();
    // A miss is not remembered, so an unknown name goes through the tables again on each call.
    return nullptr;
}

const QStringList &catalogueNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const CatalogueSource &source : message_catalogue_data::catalogues())
            list.append(source.localeName.toString());
        return list;
    }();
    return names;
}

} // namespace message_lookup
