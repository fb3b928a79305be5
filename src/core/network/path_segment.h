#pragma once
#include <QString>

// Encodes `text` as exactly one path segment, so that "/", "?", "#", "%", blanks, non-ASCII and a
// bare "." or ".." stay data: "../../User/CashierLogout" becomes "..%2F..%2FUser%2FCashierLogout".
// Every id or user-typed text that a service appends to a path goes through this.
QString encodePathSegment(const QString &text);
