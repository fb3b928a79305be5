/*
 * Walks the value recursively into one string: objects and arrays are put together here, reals get
 * their own form, and keys and the remaining kinds go through the library's dump.
 */
#include "api/json_writer.h"

#include "core/helpers/json.h"

#include <charconv>
#include <cmath>
#include <string>

namespace json_writer {

namespace {

void writeReal(std::string &out, double value)
{
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Negative zero also compares equal to 0, so it loses its sign.
    if (value == 0) {
        out += "0.00";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // to_chars gives the shortest text that reads back to the same double: 3 gets ".00", 12.5 with
    // its single decimal gets "0", and 0.355 stays. Text with an exponent, such as 1e+30, would be
    // broken by added digits.
    if (text.find_first_of("eE") == std::string::npos) {
        const auto point = text.find('.');
        if (point == std::string::npos)
            text += ".00";
        else if (text.size() - point == 2)
            text += '0';
    }
    out += text;
}

void writeValue(std::string &out, const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            // Dumping the key as a string quotes and escapes it; invalid UTF-8 is replaced instead
            // of throwing.
            out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
            out += ':';
            writeValue(out, it.value());
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto &element : value) {
            if (!first)
                out += ',';
            first = false;
            writeValue(out, element);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float:
        writeReal(out, value.get<double>());
        break;
    default:
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
    }
}

} // namespace

QByteArray write(const Json &value)
{
    std::string out;
    writeValue(out, value);
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace json_writer
