#include "core/models/text_model.h"

const auto &TextModel::fields()
{
    using namespace record;
    using M = TextModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::language, "Language"),
        field(&M::text, "Text").emptyWhenNone(),
        field(&M::abbreviation, "Abbreviation").emptyWhenNone(),
        field(&M::shortDescription, "ShortDescription").emptyWhenNone(),
        field(&M::longDescription, "LongDescription").emptyWhenNone(),
        field(&M::title, "Title").emptyWhenNone(),
        field(&M::allergens, "Allergens").emptyWhenNone(),
        field(&M::mayContain, "MayContain").emptyWhenNone(),
    };
    return table;
}

PELLORY_RECORD_JSON(TextModel)

namespace {

const TextList::Entries noTexts;

std::size_t hashOf(const std::optional<QString> &text, std::size_t seed)
{
    return text ? qHash(*text, seed) ^ 0x9e3779b9u : seed * 31u;
}

std::size_t hashOf(const TextList::Entries &entries)
{
    std::size_t seed = entries.size();
    for (const TextModel &t : entries) {
        seed = seed * 131u + std::size_t(t.language.value_or(-1));
        for (const auto *text : {&t.id, &t.text, &t.abbreviation, &t.shortDescription, &t.longDescription, &t.title,
                                 &t.allergens, &t.mayContain})
            seed = hashOf(*text, seed);
    }
    return seed;
}

// The lists read last, by their hash: equal lists of one answer mostly come close together (the
// extras of one product after another), and a list pushed out only costs its own copy.
struct RecentLists {
    static constexpr std::size_t places = 4096;
    std::size_t hashes[places] = {};
    std::shared_ptr<TextList::Entries> lists[places];
};

} // namespace

TextList::TextList(Entries entries)
{
    if (!entries.empty())
        m_entries = std::make_shared<Entries>(std::move(entries));
}

TextList TextList::shared(Entries entries)
{
    if (entries.empty())
        return TextList();
    thread_local RecentLists recent;
    const std::size_t hash = hashOf(entries);
    const std::size_t place = hash % RecentLists::places;
    TextList list;
    if (recent.lists[place] && recent.hashes[place] == hash && *recent.lists[place] == entries) {
        list.m_entries = recent.lists[place];
        return list;
    }
    list.m_entries = std::make_shared<Entries>(std::move(entries));
    recent.hashes[place] = hash;
    recent.lists[place] = list.m_entries;
    return list;
}

const TextList::Entries &TextList::entries() const { return m_entries ? *m_entries : noTexts; }

TextList::Entries &TextList::own()
{
    if (!m_entries)
        m_entries = std::make_shared<Entries>();
    else if (m_entries.use_count() > 1)
        m_entries = std::make_shared<Entries>(*m_entries);
    return *m_entries;
}
