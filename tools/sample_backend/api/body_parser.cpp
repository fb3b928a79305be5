#include "api/body_parser.h"

#include <QRegularExpression>

#include <set>
#include <string>
#include <vector>

namespace body_parser {

namespace {

bool nestsTooDeep(const QByteArray &body)
{
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : body) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"')
            inText = true;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

bool isSecretKey(const std::string &key)
{
    const QString name = QString::fromStdString(key).toLower();
    return name == QLatin1String("pin") || name == QLatin1String("password") || name.endsWith(QLatin1String("token"));
}

} // namespace

std::optional<Json> parse(const QByteArray &body)
{
    // The depth is checked on the text first, so that neither the parser nor anything that walks
    // the value afterwards recurses without bound. The parser would stop at a NUL byte and take
    // what came before it for the whole body: {"pin":"2222"} NUL {"pin":"1111"} is no login.
    if (json::hasNulByte(body) || nestsTooDeep(body))
        return std::nullopt;
    std::vector<std::set<std::string>> keysOfOpenObjects;
    bool duplicate = false;
    Json value = Json::parse(
        body.begin(), body.end(),
        [&](int, Json::parse_event_t event, Json &parsed) {
            switch (event) {
            case Json::parse_event_t::object_start:
                keysOfOpenObjects.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (!keysOfOpenObjects.empty())
                    keysOfOpenObjects.pop_back();
                break;
            case Json::parse_event_t::key:
                if (!keysOfOpenObjects.empty() && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
                    duplicate = true;
                break;
            default:
                break;
            }
            return true;
        },
        /*allow_exceptions=*/false);
    if (value.is_discarded() || duplicate)
        return std::nullopt;
    return value;
}

Json masked(Json value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            it.value() = isSecretKey(it.key()) && !it.value().is_null() ? Json("***") : masked(std::move(it.value()));
    } else if (value.is_array()) {
        for (auto &element : value)
            element = masked(std::move(element));
    }
    return value;
}

QString maskedText(const QString &text)
{
    // "key": "value" or "key": value, the key one of the secret names.
    static const QRegularExpression secret(
        QStringLiteral(R"re(("(?:pin|password|[A-Za-z_]*token)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(secret, QStringLiteral(R"re(\1"***")re"));
    return out;
}

} // namespace body_parser
