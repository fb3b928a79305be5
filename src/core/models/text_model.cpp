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
