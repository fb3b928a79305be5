#pragma once
// A refused request: thrown by any endpoint, answered as the status with {"ErrorCode": code}. The
// dispatcher puts the restaurant back as it was before the request.
#include <QString>

#include <exception>

struct ApiError : std::exception {
    ApiError(int status, QString code, QString field = {})
        : status(status), code(std::move(code)), field(std::move(field))
    {
    }
    const char *what() const noexcept override { return "api error"; }

    int status;
    QString code;
    QString field;  // the body key at fault, when there is one
};

namespace api_error {

inline ApiError badRequest(const QString &code, const QString &field = {}) { return {400, code, field}; }
inline ApiError invalidField(const QString &field) { return {400, QStringLiteral("InvalidField"), field}; }
inline ApiError missingField(const QString &field) { return {400, QStringLiteral("MissingField"), field}; }
inline ApiError unknown(const QString &what, const QString &field = {}) { return {400, QStringLiteral("Unknown") + what, field}; }
inline ApiError forbidden(const QString &code) { return {403, code}; }
inline ApiError conflict(const QString &code) { return {409, code}; }

} // namespace api_error
