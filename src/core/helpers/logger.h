#pragma once
// The one diagnostic logger: the categories below, written through a pretty-printing handler that
// logger::install() sets up at start. Development builds write everything; release builds write
// nothing of these categories. Nothing depends on the output.
//
// Never pass a token, a PIN or an Authorization header to it. Should one slip in anyway, the
// handler masks it (see `masked`) before anything is written.
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPellory)
Q_DECLARE_LOGGING_CATEGORY(lcApi)

namespace logger {

// `text` with secrets replaced by "***": Authorization header values, "Bearer <token>", and the
// values of keys named "pin", "password" or ending in "token" (any case) in JSON ("pin":"1234"),
// header or "key: value" forms and query strings (token=abc).
QString masked(const QString &text);

// Installs the handler that masks every message (Qt's own included) and writes it as
// "hh:mm:ss.zzz level category: message" through the handler that was in place before.
void install();

} // namespace logger
