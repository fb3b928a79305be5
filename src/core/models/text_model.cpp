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

// The lists read last, by their signature's hash: equal lists of one answer mostly come close
// together (the extras of one product after another), and a list pushed out only costs a copy.
struct RecentLists {
    static constexpr std::size_t places = 4096;
    struct Place {
        std::string signature;
        std::shared_ptr<TextList::Entries> entries;
    };
    Place at[places];

    Place &of(std::string_view signature) { return at[std::hash<std::string_view>{}(signature) % places]; }
};

// On the heap, made on a thread's first read: as a thread_local object its 192 kB would be
// reserved and cleared in every thread the program starts, most of which never read a list.
RecentLists &recentLists()
{
    thread_local std::unique_ptr<RecentLists> recent;
    if (!recent)
        recent = std::make_unique<RecentLists>();
    return *recent;
}

} // namespace

TextList::TextList(Entries entries)
{
    if (!entries.empty())
        m_entries = std::make_shared<Entries>(std::move(entries));
}

std::optional<TextList> TextList::readBefore(std::string_view signature)
{
    const RecentLists::Place &place = recentLists().of(signature);
    if (!place.entries || place.signature != signature)
        return std::nullopt;
    TextList list;
    list.m_entries = place.entries;
    return list;
}

TextList TextList::remember(std::string_view signature, Entries entries)
{
    TextList list(std::move(entries));
    if (list.m_entries) {
        RecentLists::Place &place = recentLists().of(signature);
        place.signature.assign(signature);
        place.entries = list.m_entries;
    }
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
