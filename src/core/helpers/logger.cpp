/*
 * Masks secrets in diagnostic messages before they are written. Once install() has run, Qt hands
 * each message to maskingHandler, which passes it through masked() and on to the handler stored by
 * previousHandler(). masked() applies three patterns in turn, and in each of them group 1 is the
 * part to keep, which replaceValues relies on.
 */
#include "core/helpers/logger.h"

#include <QRegularExpression>

#ifdef QT_NO_DEBUG
// Release builds write nothing of the diagnostic categories.
Q_LOGGING_CATEGORY(lcPellory, "pellory", QtFatalMsg)
Q_LOGGING_CATEGORY(lcApi, "pellory.api", QtFatalMsg)
#else
Q_LOGGING_CATEGORY(lcPellory, "pellory")
Q_LOGGING_CATEGORY(lcApi, "pellory.api")
#endif

namespace logger {

namespace {

const QString hidden = QStringLiteral("***");

// An Authorization value up to the end of its line, quote or field.
const QRegularExpression &authorizationValue()
{
    static const QRegularExpression pattern(QStringLiteral(R"((authorization["']?\s*[:=]\s*["']?)[^"'\r\n,;}&]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &bearerToken()
{
    // The lookahead skips a value that is masked already.
    static const QRegularExpression pattern(QStringLiteral(R"((bearer\s+)(?!\*\*\*)[^\s"',;}&]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A secret key and its value: quoted ("pin":"1234", 'token': 'x') or bare (pin=1234, token: abc).
const QRegularExpression &secretKeyValue()
{
    // The lookbehind keeps a word such as spin from matching as pin. Group 2 is the opening quote,
    // and the value runs to the same quote, stepping over escaped ones; a bare value leaves group
    // 2 unset.
    static const QRegularExpression pattern(
        QStringLiteral(R"(((?<![A-Za-z0-9_])["']?(?:[A-Za-z_]*token|pin|password)["']?\s*[:=]\s*)(?:("|')(?:\\.|(?!\2).)*\2|(?!["'])[^\s,;&}\]]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString replaceValues(const QString &text, const QRegularExpression &pattern)
{
    QString out;
    qsizetype last = 0;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += match.captured(1);
        // Only secretKeyValue has a group 2: "pin":"1234" becomes "pin":"***", still quoted, while
        // pin=1234 becomes pin=***.
        const QString quote = match.lastCapturedIndex() >= 2 ? match.captured(2) : QString();
        out += quote + hidden + quote;
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void maskingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QtMessageHandler next = previousHandler())
        next(type, context, masked(message));
}

} // namespace

QString masked(const QString &text)
{
    QString out = replaceValues(text, authorizationValue());
    out = replaceValues(out, bearerToken());
    return replaceValues(out, secretKeyValue());
}

void install()
{
    qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{if-debug}debug%{endif}%{if-info}info%{endif}"
                                      "%{if-warning}warning%{endif}%{if-critical}critical%{endif}"
                                      "%{if-fatal}fatal%{endif} %{category}: %{message}"));
    // The stored handler doubles as the installed mark: a second pass would store maskingHandler
    // as its own next handler, and a message would then recurse without end.
    if (previousHandler())
        return;  // installed already
    previousHandler() = qInstallMessageHandler(maskingHandler);
}

} // namespace logger
