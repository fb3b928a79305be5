#include "core/helpers/json_document.h"

#include <simdjson.h>

// DomValue walks the tape that this version lays out.
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3, "json::DomValue reads the tape of simdjson 3");

namespace json {

struct Document::Parsed {
    simdjson::dom::document document;
};

Document::Document(std::unique_ptr<Parsed> parsed)
    : m_parsed(std::move(parsed))
    , m_tape(m_parsed->document.tape.get())
    , m_strings(m_parsed->document.string_buf.get())
{
}

Document::~Document() = default;

static_assert(Document::padding >= qsizetype(simdjson::SIMDJSON_PADDING));

std::shared_ptr<const Document> Document::parse(const QByteArray &bytes)
{
    const bool roomy = bytes.capacity() - bytes.size() >= padding;
    auto parsed = std::make_unique<Parsed>();
    {
        // Its working buffers (several bytes per byte of text) go as soon as the tape is laid.
        simdjson::dom::parser parser;
        if (parser.parse_into_document(parsed->document, bytes.constData(), std::size_t(bytes.size()), !roomy).error())
            return nullptr;
    }
    return std::shared_ptr<const Document>(new Document(std::move(parsed)));
}

Json DomValue::toJson() const
{
    if (isObject()) {
        Json object = Json::object();
        forEachMember([&](std::string_view key, DomValue value) {
            object[std::string(key)] = value.toJson();
            return true;
        });
        return object;
    }
    if (isArray()) {
        Json array = Json::array();
        forEachElement([&](DomValue element) {
            array.push_back(element.toJson());
            return true;
        });
        return array;
    }
    if (isString())
        return std::string(text());
    if (isBool())
        return boolean();
    // Integers of 0 or more are unsigned in a parsed tree; keep that, so both trees are alike.
    if (isUnsigned())
        return unsignedValue();
    if (isInteger())
        return signedValue();
    if (isNumber())
        return number();
    return nullptr;
}

} // namespace json
