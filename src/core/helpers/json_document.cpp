#include "core/helpers/json_document.h"

#include <simdjson.h>

#include <cstring>
#include <string_view>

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

namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The end of the string whose opening quote is at `from`, one past its closing quote; npos when
// it does not close.
std::size_t endOfString(std::string_view text, std::size_t from)
{
    std::size_t at = from + 1;
    while (true) {
        const void *quote = std::memchr(text.data() + at, '"', text.size() - at);
        if (!quote)
            return std::string_view::npos;
        const std::size_t close = std::size_t(static_cast<const char *>(quote) - text.data());
        std::size_t backslashes = 0;
        while (close - backslashes > from + 1 && text[close - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return close + 1;
        at = close + 1;
    }
}

// The end of the JSON value that starts at `from` (not a space), judged by its strings and
// brackets only: what lies between is checked when the value is parsed. npos when it does not end.
std::size_t endOfValue(std::string_view text, std::size_t from)
{
    const char first = text[from];
    if (first == '"')
        return endOfString(text, from);
    if (first != '{' && first != '[') {
        std::size_t at = from;
        while (at < text.size() && !isSpace(text[at]) && text[at] != ',' && text[at] != ']' && text[at] != '}')
            ++at;
        return at;
    }
    std::size_t depth = 0;
    for (std::size_t at = from; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = endOfString(text, at);
            if (at == std::string_view::npos)
                return at;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return at + 1;
        }
        ++at;
    }
    return std::string_view::npos;
}

} // namespace

bool Document::forEachArrayElement(const QByteArray &bytes, TextPool &texts, const std::function<bool(DomValue)> &read)
{
    // The parser reads past each element's end: within the text that is the rest of the array,
    // and the text itself must have the room past its own end.
    QByteArray roomy = bytes;
    if (roomy.capacity() - roomy.size() < padding)
        reserveRoom(roomy);
    const std::string_view text(roomy.constData(), std::size_t(roomy.size()));

    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    };
    skipSpaces();
    if (at == text.size() || text[at] != '[')
        return false;
    ++at;
    skipSpaces();
    simdjson::dom::parser parser;
    simdjson::dom::document element;
    bool first = true;
    while (true) {
        if (at == text.size())
            return false;
        if (text[at] == ']' && first)
            break;
        const std::size_t end = endOfValue(text, at);
        if (end == std::string_view::npos || end == at)
            return false;
        if (parser.parse_into_document(element, text.data() + at, end - at, false).error())
            return false;
        if (!read(DomValue(element.tape.get(), element.string_buf.get(), 1, &texts)))
            return false;
        first = false;
        at = end;
        skipSpaces();
        if (at == text.size())
            return false;
        if (text[at] == ']')
            break;
        if (text[at] != ',')
            return false;
        ++at;
        skipSpaces();
    }
    ++at;
    skipSpaces();
    return at == text.size();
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
