// lang_codegen: turns the message catalogues (catalogue_<lang>.json) into C++ at build time.
//
//     lang_codegen <output dir> <reference lang>=<file> [<lang>=<file> ...]
//
// A catalogue is one JSON object from message name to entry. A plain entry is a text; a plural
// entry is {"one": ..., "other": ...} whose two forms hold "{count}" exactly once. The reference
// catalogue (English) names every message: its texts become the defaults compiled into the
// accessors of `Lang`, and no other catalogue may hold a name it lacks or change a message's kind.
//
// Written files, all in the output dir:
//   lang_messages.h / .cpp      class LangMessages: one accessor per message of the reference
//   message_catalogue_data.cpp  every catalogue as constant tables, built into hash maps at run time
//   lang_texts.h / .cpp         class LangTexts: the QML singleton `Lang` with one property per message
//
// Any fault in the data stops the build with a message naming the file and the message.
// Built as a plain host tool (no Qt) so that a fresh machine needs nothing beyond the compiler.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One type holds both kinds of entry, and `plural` tells which fields are filled. The name is used
// unchanged as JSON key, C++ accessor and QML property. For "{count} result", oneBefore is empty
// and oneAfter is " result".
struct Message {
    std::string name;
    bool plural = false;
    std::string text;  // plain entry
    std::string oneBefore, oneAfter, otherBefore, otherAfter;  // plural entry, split at the count
    std::string oneForm, otherForm;  // plural entry as written, for comments
};

// The messages keep the order of the JSON file, and the generated declarations and tables follow
// it. `file` is the path from the command line, put in front of fault messages.
struct Catalogue {
    std::string localeName;
    std::string file;
    std::vector<Message> messages;
};

// Ends the process with status 1, which a build step takes as failure. Because it does not return,
// callers go on after a check without an else branch, as checkAgainstReference does when it
// dereferences `known`.
[[noreturn]] void fail(const std::string &what)
{
    std::cerr << "lang_codegen: " << what << '\n';
    std::exit(1);
}

const char *const kCountMark = "{count}";

// Names that would not compile as accessors, or that clash with what QObject or QML give an object.
const std::set<std::string> &reservedNames()
{
    // The comparison is exact and case-sensitive. localeName, languageChanged, evaluatePlural and
    // create are here because textsHeader declares them in LangTexts; a member added there by hand
    // needs an entry here too, or a message of that name would clash with it.
    static const std::set<std::string> names = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
        "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval",
        "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
        "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
        "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
        "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public",
        "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
        "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
        "volatile", "wchar_t", "while", "xor", "xor_eq",
        // QObject, the QML singleton's own members, and JavaScript words
        "objectName", "objectNameChanged", "parent", "children", "destroyed", "deleteLater", "connect",
        "disconnect", "toString", "valueOf", "constructor", "prototype", "localeName", "languageChanged",
        "evaluatePlural", "create", "function", "var", "let", "in", "instanceof", "typeof", "with", "yield",
        "null", "undefined", "arguments", "eval"};
    return names;
}

// Binary mode hands the bytes to the parser unchanged on every platform. An empty file gives an
// empty string, which the parser then refuses as invalid JSON.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cuts a plural form around the mark, which is itself dropped. "{count} results" gives before ""
// and after " results"; "Found {count}" gives "Found " and "". `where` names the file, message and
// form for the fault text.
void splitAtCount(const std::string &form, const std::string &where, std::string &before, std::string &after)
{
    const auto at = form.find(kCountMark);
    // The second search starts one character after the first hit. That is enough to find a further
    // mark, as "{count}" cannot overlap itself.
    if (at == std::string::npos || form.find(kCountMark, at + 1) != std::string::npos)
        fail(where + ": a plural form must hold " + kCountMark + " exactly once");
    before = form.substr(0, at);
    after = form.substr(at + std::string(kCountMark).size());
}

// Returns a catalogue only if each of its entries is well formed; otherwise fail ends the run at
// the first fault met. ordered_json is used instead of the plain json type, which would sort the
// names and lose the file's order.
Catalogue readCatalogue(const std::string &localeName, const std::string &path)
{
    Catalogue catalogue{localeName, path, {}};
    std::set<std::string> seen;
    std::string duplicate;
    // The callback sees every key before nlohmann merges duplicates away.
    const nlohmann::ordered_json::parser_callback_t noteKeys =
        [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json &parsed) {
            // Depth 1 is the level of the message names. The keys "one" and "other" lie at depth 2
            // and recur in each plural entry, so they must not be counted. insert().second is
            // false when the name was already in the set.
            if (event == nlohmann::ordered_json::parse_event_t::key && depth == 1 && !seen.insert(parsed.get<std::string>()).second)
                duplicate = parsed.get<std::string>();
            // Returning true keeps the parsed value; false would make the parser discard it.
            return true;
        };
    nlohmann::ordered_json data;
    try {
        data = nlohmann::ordered_json::parse(readFile(path), noteKeys);
    } catch (const std::exception &error) {
        fail(path + ": " + error.what());
    }
    // The callback just notes the repetition, so it is reported here, once the whole text has
    // proved to be valid JSON. With several repeated names, the last one found is reported.
    if (!duplicate.empty())
        fail(path + ": message " + duplicate + " is given twice");
    // This has to come before the loop, because items() on an array would hand out the indexes
    // "0", "1" and so on as if they were message names.
    if (!data.is_object())
        fail(path + ": a catalogue is one JSON object from message name to entry");

    // regex_match tests the whole name: results_text and appTitle pass, action-add and Title do
    // not. The generators paste names unescaped into identifiers and string literals, and rely on
    // this check for both.
    static const std::regex identifier("[a-z][A-Za-z0-9_]*");
    for (const auto &[name, entry] : data.items()) {
        const std::string where = path + ": " + name;
        if (!std::regex_match(name, identifier) || reservedNames().count(name))
            fail(where + ": a message name must be a lower-case identifier that is no reserved word");
        Message message;
        message.name = name;
        // A string is a plain entry even if it contains {count}; it is not split. A plural needs
        // exactly the two keys with text values, so size() == 2 turns away an entry with a further
        // form such as "few". contains() comes before the lookups with [], which need the key to
        // exist.
        if (entry.is_string()) {
            message.text = entry.get<std::string>();
        } else if (entry.is_object() && entry.size() == 2 && entry.contains("one") && entry.contains("other")
                   && entry["one"].is_string() && entry["other"].is_string()) {
            message.plural = true;
            message.oneForm = entry["one"].get<std::string>();
            message.otherForm = entry["other"].get<std::string>();
            splitAtCount(message.oneForm, where + " (one)", message.oneBefore, message.oneAfter);
            splitAtCount(message.otherForm, where + " (other)", message.otherBefore, message.otherAfter);
        } else {
            fail(where + ": an entry is a text or {\"one\": text, \"other\": text}");
        }
        catalogue.messages.push_back(std::move(message));
    }
    return catalogue;
}

// The comparison runs in one direction: what this catalogue holds must exist in the reference with
// the same kind, while a name it lacks is accepted. The generated accessors carry the reference
// text for that case.
void checkAgainstReference(const Catalogue &reference, const Catalogue &catalogue)
{
    for (const auto &message : catalogue.messages) {
        // Stays null when no name matches. The loop needs no break, since readCatalogue has
        // refused repeated names and at most one candidate can match.
        const Message *known = nullptr;
        for (const auto &candidate : reference.messages)
            if (candidate.name == message.name)
                known = &candidate;
        if (!known)
            fail(catalogue.file + ": " + message.name + " is not in the reference catalogue " + reference.file);
        // The reference decides whether the accessor takes a count, so an entry of the other kind
        // would not fit the generated signature.
        if (known->plural != message.plural)
            fail(catalogue.file + ": " + message.name + " must be " + (known->plural ? "a plural" : "a plain") + " entry as in "
                 + reference.file);
    }
}

// Decodes UTF-8; stops the build on malformed text, which would otherwise show as garbage.
std::vector<char32_t> codePoints(const std::string &text, const std::string &where)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The leading bits give the length of the sequence: 0 means one byte, 110 two, 1110 three,
        // 11110 four. Anything else, such as a continuation byte in first place, gives 0 and is
        // refused. The next check also refuses a sequence cut off by the end of the text.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > text.size())
            fail(where + ": malformed UTF-8");
        // The mask strips the length bits from the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For Γ, bytes CE 93, this leaves 0x0E; the loop shifts it by six bits and
        // adds 0x13 from the second byte, giving 0x393.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next >> 6) != 0x2)
                fail(where + ": malformed UTF-8");
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += std::size_t(length);
    }
    return out;
}

// The body of a C++ string literal (to be used with the u prefix) holding exactly `text`.
// Everything outside printable ASCII is a universal character name, so the generated sources are
// plain ASCII whatever the compiler's source character set.
std::string literal(const std::string &text, const std::string &where)
{
    std::string out = "\"";
    for (const char32_t cp : codePoints(text, where)) {
        // The longest escape, \U with eight digits, takes ten characters and the closing zero, so
        // it fits.
        char buffer[16];
        // Quote and backslash are tested first because both also lie in the printable range below,
        // which would copy them bare and break the literal.
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += char(cp);
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += char(cp);
        } else if (cp <= 0xFFFF) {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(cp));
            out += buffer;
        } else {
            // Code points above 0xFFFF need the eight-digit form, for example \U0001F600.
            std::snprintf(buffer, sizeof buffer, "\\U%08X", unsigned(cp));
            out += buffer;
        }
    }
    return out + "\"";
}

// A one-line rendering of a text for a comment: line breaks shown as \r and \n.
std::string commentText(const std::string &text)
{
    // A raw line break would end the // comment and leave the rest of the text as code. The
    // closing quote matters too: it keeps a text ending in a backslash from joining the next
    // generated line to the comment. Other bytes are copied as they are.
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return "\"" + out + "\"";
}

// The directory must already exist, as it is not created here. An existing file is replaced, and
// binary mode keeps the line ends as \n on every platform.
void writeFile(const std::string &dir, const std::string &name, const std::string &content)
{
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << content))
        fail("cannot write " + path);
}

const char *const kBanner = "// Generated by lang_codegen from the catalogue_<lang>.json files in src/core/localization.\n"
                            "// Edit the catalogues, not this file.\n";

// Declares the accessors from the reference alone, since the other catalogues can add no names.
// The texts appear here just as comments; messagesSource puts them into the code.
std::string messagesHeader(const Catalogue &reference)
{
    std::ostringstream h;
    h << kBanner
      << "#pragma once\n"
         "#include <QString>\n"
         "#include <QStringView>\n\n"
         "#include <span>\n\n"
         "// One accessor per message, named like the message and carrying its English text, which it\n"
         "// returns when the current catalogue lacks the message (see Lang).\n"
         "class LangMessages {\n"
         "public:\n";
    for (const auto &m : reference.messages) {
        if (m.plural) {
            h << "    // one: " << commentText(m.oneForm) << ", other: " << commentText(m.otherForm) << "\n"
              << "    QString " << m.name << "(int count) const;\n";
        } else {
            h << "    // " << commentText(m.text) << "\n"
              << "    QString " << m.name << "() const;\n";
        }
    }
    // With its constructor protected, LangMessages can be created only as part of a derived class.
    // The member order of MessageInfo (name, plain, plural) must match the rows that
    // messagesSource writes into all().
    h << "\nprotected:\n"
         "    LangMessages() = default;\n"
         "};\n\n"
         "namespace lang_messages {\n\n"
         "// A message of the English catalogue and its accessor (plain or plural, the other one null).\n"
         "struct MessageInfo {\n"
         "    QStringView name;\n"
         "    QString (LangMessages::*plain)() const;\n"
         "    QString (LangMessages::*plural)(int) const;\n"
         "};\n\n"
         "// Every message, in the order of the English catalogue.\n"
         "std::span<const MessageInfo> all();\n\n"
         "} // namespace lang_messages\n";
    return h.str();
}

// Defines what messagesHeader declares. Each accessor passes its own name and the reference text
// to lang_lookup, so the default is compiled in. For results_text the four pieces are "", "
// result", "" and " results", in the order one before, one after, other before, other after.
std::string messagesSource(const Catalogue &reference)
{
    std::ostringstream c;
    c << kBanner
      << "#include \"core/localization/lang_messages.h\"\n\n"
         "#include \"core/localization/lang_lookup.h\"\n\n";
    for (const auto &m : reference.messages) {
        const std::string where = reference.file + ": " + m.name;
        if (m.plural) {
            c << "QString LangMessages::" << m.name << "(int count) const\n{\n"
              << "    return lang_lookup::plural(QStringLiteral(\"" << m.name << "\"), count,\n"
              << "                               PluralForms{QStringLiteral(" << literal(m.oneBefore, where)
              << "), QStringLiteral(" << literal(m.oneAfter, where) << "),\n"
              << "                                           QStringLiteral(" << literal(m.otherBefore, where)
              << "), QStringLiteral(" << literal(m.otherAfter, where) << ")});\n}\n\n";
        } else {
            c << "QString LangMessages::" << m.name << "() const\n{\n"
              << "    return lang_lookup::text(QStringLiteral(\"" << m.name << "\"), QStringLiteral(" << literal(m.text, where)
              << "));\n}\n\n";
        }
    }
    c << "namespace lang_messages {\n\n"
         "std::span<const MessageInfo> all()\n{\n"
         "    static const MessageInfo messages[] = {\n";
    // The pointer that does not apply is null, so a row reads {u"appTitle",
    // &LangMessages::appTitle, nullptr} for a plain message, and has nullptr in the middle for a
    // plural one.
    for (const auto &m : reference.messages) {
        if (m.plural)
            c << "        {u\"" << m.name << "\", nullptr, &LangMessages::" << m.name << "},\n";
        else
            c << "        {u\"" << m.name << "\", &LangMessages::" << m.name << ", nullptr},\n";
    }
    c << "    };\n"
         "    return messages;\n"
         "}\n\n"
         "} // namespace lang_messages\n";
    return c.str();
}

// Works on the whole list of catalogues, where the other generators take just the reference. The
// first element must be the reference, because referenceLocaleName() is written from front().
std::string catalogueDataSource(const std::vector<Catalogue> &catalogues)
{
    std::ostringstream c;
    c << kBanner
      << "#include \"core/localization/message_catalogue_data.h\"\n\n"
         "namespace {\n\n";
    for (const auto &catalogue : catalogues) {
        // The language name becomes part of an identifier, such as k_en, which is why main
        // restricts it to lower-case letters.
        c << "constexpr MessageSource k_" << catalogue.localeName << "[] = {\n";
        for (const auto &m : catalogue.messages) {
            const std::string where = catalogue.file + ": " + m.name;
            // Rows are positional: name, plural flag, plain text, then the four plural pieces,
            // with {} for those that do not apply. A change to the members of MessageSource has to
            // be repeated in both branches.
            if (m.plural)
                c << "    {u\"" << m.name << "\", true, {}, u" << literal(m.oneBefore, where) << ", u" << literal(m.oneAfter, where)
                  << ", u" << literal(m.otherBefore, where) << ", u" << literal(m.otherAfter, where) << "},\n";
            else
                c << "    {u\"" << m.name << "\", false, u" << literal(m.text, where) << ", {}, {}, {}, {}},\n";
        }
        c << "};\n\n";
    }
    // Written after the message tables, because its rows refer to their names.
    c << "constexpr CatalogueSource kCatalogues[] = {\n";
    for (const auto &catalogue : catalogues)
        c << "    {u\"" << catalogue.localeName << "\", k_" << catalogue.localeName << "},\n";
    c << "};\n\n"
         "} // namespace\n\n"
         "namespace message_catalogue_data {\n\n"
         "std::span<const CatalogueSource> catalogues()\n{\n"
         "    return kCatalogues;\n"
         "}\n\n"
         "QStringView referenceLocaleName()\n{\n"
         "    return u\"" << catalogues.front().localeName << "\";\n"
         "}\n\n"
         "} // namespace message_catalogue_data\n";
    return c.str();
}

std::string textsHeader(const Catalogue &reference)
{
    std::ostringstream h;
    h << kBanner
      << "#pragma once\n"
         "#include <QJSValue>\n"
         "#include <QObject>\n"
         "#include <QString>\n"
         "#include <QtQml/qqmlregistration.h>\n\n"
         "class QJSEngine;\n"
         "class QQmlEngine;\n\n"
         "// The texts of Lang for QML, as the singleton `Lang` of module Pellory:\n"
         "//     text: Lang.drawer_logout\n"
         "//     text: Lang.results_text(count)\n"
         "// A plain message is a text property; a plural message is a property holding a function of\n"
         "// the count. Every property notifies languageChanged, so each binding that reads one shows the\n"
         "// new language as soon as Lang::load switches it.\n"
         "class LangTexts : public QObject {\n"
         "    Q_OBJECT\n"
         "    QML_NAMED_ELEMENT(Lang)\n"
         "    QML_SINGLETON\n"
         "    // the locale name in force (\"el\", \"en_US\", ...), for Qt.locale(Lang.localeName)\n"
         "    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)\n";
    // Property and getter share the message name. A plural property yields a function rather than
    // a text, hence QJSValue; QML reads the property and then calls the result with the count.
    for (const auto &m : reference.messages)
        h << "    Q_PROPERTY(" << (m.plural ? "QJSValue " : "QString ") << m.name << " READ " << m.name
          << " NOTIFY languageChanged)\n";
    h << "\npublic:\n"
         "    explicit LangTexts(QJSEngine *engine, QObject *parent = nullptr);\n"
         "    static LangTexts *create(QQmlEngine *qmlEngine, QJSEngine *engine);\n\n"
         "    QString localeName() const;\n";
    for (const auto &m : reference.messages)
        h << "    " << (m.plural ? "QJSValue " : "QString ") << m.name << "() const;\n";
    h << "\n"
         "    // The plural functions call this. It is not bound to the language: read a plural message\n"
         "    // through its property (Lang.results_text(n)) so that the binding follows a switch.\n"
         "    Q_INVOKABLE QString evaluatePlural(const QString &name, int count) const;\n\n"
         "signals:\n"
         "    void languageChanged();\n\n"
         "private:\n";
    // Plain messages need no member, as their getter looks the text up anew. A plural message
    // keeps its function object here.
    for (const auto &m : reference.messages)
        if (m.plural)
            h << "    QJSValue m_" << m.name << ";\n";
    h << "};\n";
    return h.str();
}

// Implements the class declared by textsHeader. Both walk the same reference in the same order, so
// the constructor initialises the function members in the order of their declaration.
std::string textsSource(const Catalogue &reference)
{
    std::ostringstream c;
    c << kBanner
      << "#include \"lang_texts.h\"\n\n"
         "#include \"core/localization/lang.h\"\n"
         "#include \"core/localization/lang_qml_support.h\"\n\n"
         "LangTexts::LangTexts(QJSEngine *engine, QObject *parent)\n"
         "    : QObject(parent)\n";
    // The leading comma works for any number of plural messages, including none, because
    // QObject(parent) comes first in the list.
    for (const auto &m : reference.messages)
        if (m.plural)
            c << "    , m_" << m.name << "(lang_qml::pluralFunction(engine, this, QStringLiteral(\"" << m.name << "\")))\n";
    c << "{\n"
         "    lang_qml::forwardLanguageChanges(this, &LangTexts::languageChanged);\n"
         "}\n\n"
         "LangTexts *LangTexts::create(QQmlEngine *, QJSEngine *engine)\n{\n"
         "    return new LangTexts(engine);\n"
         "}\n\n"
         "QString LangTexts::localeName() const\n{\n"
         "    return Lang::localeName();\n"
         "}\n\n";
    // A plain getter asks Lang::current() at each call and so returns the text of the language
    // then in force. A plural getter returns the function stored by the constructor.
    for (const auto &m : reference.messages) {
        if (m.plural)
            c << "QJSValue LangTexts::" << m.name << "() const\n{\n    return m_" << m.name << ";\n}\n\n";
        else
            c << "QString LangTexts::" << m.name << "() const\n{\n    return Lang::current()." << m.name << "();\n}\n\n";
    }
    c << "QString LangTexts::evaluatePlural(const QString &name, int count) const\n{\n"
         "    const Lang lang = Lang::current();\n";
    // Writes one comparison per plural message, for example name == u"results_text" leading to
    // lang.results_text(count). A name that matches none, a plain message's included, falls
    // through to a null QString.
    for (const auto &m : reference.messages)
        if (m.plural)
            c << "    if (name == u\"" << m.name << "\")\n        return lang." << m.name << "(count);\n";
    c << "    return {};\n"
         "}\n";
    return c.str();
}

} // namespace

// Reads and compares the catalogues before the first file is written, so a fault found in those
// steps leaves the output directory as it was.
int main(int argc, char **argv)
{
    if (argc < 3)
        fail("usage: lang_codegen <output dir> <reference lang>=<file> [<lang>=<file> ...]");
    const std::string outputDir = argv[1];
    std::vector<Catalogue> catalogues;
    static const std::regex localeName("[a-z]{2,3}");
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // The split is at the first equals sign, so the path may contain more of them. An argument
        // such as "=en.json" has an empty language and is refused by the pattern.
        const auto eq = arg.find('=');
        if (eq == std::string::npos || !std::regex_match(arg.substr(0, eq), localeName))
            fail("expected <lang>=<file>, got " + arg);
        // A language given twice would define the same table, for example k_en, twice in the
        // generated source.
        for (const auto &known : catalogues)
            if (known.localeName == arg.substr(0, eq))
                fail("catalogue " + known.localeName + " is given twice");
        catalogues.push_back(readCatalogue(arg.substr(0, eq), arg.substr(eq + 1)));
    }
    // Taken after the loop has ended, since push_back may move the elements and leave an earlier
    // reference dangling. The argument check above guarantees at least one catalogue.
    const Catalogue &reference = catalogues.front();
    for (std::size_t i = 1; i < catalogues.size(); ++i)
        checkAgainstReference(reference, catalogues[i]);

    writeFile(outputDir, "lang_messages.h", messagesHeader(reference));
    writeFile(outputDir, "lang_messages.cpp", messagesSource(reference));
    writeFile(outputDir, "message_catalogue_data.cpp", catalogueDataSource(catalogues));
    writeFile(outputDir, "lang_texts.h", textsHeader(reference));
    writeFile(outputDir, "lang_texts.cpp", textsSource(reference));
    return 0;
}
