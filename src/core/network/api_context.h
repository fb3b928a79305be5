#pragma once
// What the request function, the services and the shared helpers need from the rest of the
// client, as small interfaces: the application store provides the session, the auth store takes
// the failure reports. Tests install their own. Before start-up installs one there is no session:
// every reader copes with that (no address, no language, no branch data).
#include <QString>

#include <optional>

struct InitialDataModel;

class ApiSession {
public:
    virtual ~ApiSession() = default;
    // The back end's base address, without a trailing "/".
    virtual std::optional<QString> requestBaseUrl() const = 0;
    // The login token, held in memory only.
    virtual std::optional<QString> requestLoginToken() const = 0;
    // The back-end id (as text) of the language chosen on the device, when one is chosen.
    virtual std::optional<QString> sessionLanguageId() const = 0;
    // The branch data loaded after login; null before. Valid until the session changes it.
    virtual const InitialDataModel *sessionInitialData() const = 0;
    // The login error the PIN entry shows; none clears it.
    virtual void setAuthError(const std::optional<QString> &error) = 0;
    // A call made under the login token `token` was answered 401 "Unauthorized": the back end no
    // longer knows that login (it restarted, or ended the session). The login of the PIN entry is
    // never reported here.
    virtual void loginRefused(const QString &token) { (void)token; }
};

class ApiFailureReporter {
public:
    virtual ~ApiFailureReporter() = default;
    // `status` is the HTTP status as decimal text, or "unknown" when no answer carried one.
    virtual void reportFailure(const QString &path, const QString &status) = 0;
};

namespace api_context {

// Either may be null; the installer keeps ownership and uninstalls before it goes away.
void setSession(ApiSession *session);
void setFailureReporter(ApiFailureReporter *reporter);
ApiSession *session();
ApiFailureReporter *failureReporter();

} // namespace api_context
