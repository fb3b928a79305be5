#pragma once
// What every test of the client sets up: settings in a temporary folder, an in-memory secure
// store, and a session and failure reporter that the test drives.
#include "core/models/initial_data/initial_data_model.h"
#include "core/network/api_context.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class MemorySecureStore;

class TestSession final : public ApiSession {
public:
    std::optional<QString> requestBaseUrl() const override { return url; }
    std::optional<QString> requestLoginToken() const override { return token; }
    std::optional<QString> sessionLanguageId() const override { return languageId; }
    const InitialDataModel *sessionInitialData() const override { return initialData ? &*initialData : nullptr; }
    void setAuthError(const std::optional<QString> &error) override { authErrors.append(error); }
    void loginRefused(const QString &token) override { refusedLogins.append(token); }

    std::optional<QString> url;
    std::optional<QString> token;
    std::optional<QString> languageId;
    std::optional<InitialDataModel> initialData;
    // Every setAuthError call in order; the last is the error in force.
    QList<std::optional<QString>> authErrors;
    // The login tokens that a 401 refused, in order.
    QStringList refusedLogins;
};

class RecordingFailureReporter final : public ApiFailureReporter {
public:
    void reportFailure(const QString &path, const QString &status) override { reports.append({path, status}); }

    QList<QPair<QString, QString>> reports;
};

class TestEnvironment {
public:
    // Points QSettings at a fresh temporary folder and installs an in-memory secure store.
    TestEnvironment();
    ~TestEnvironment();

    // Installs `session` and `reporter` as the request function's context.
    void installApiContext();
    // Empties the temporary settings.
    void clearSettings();

    MemorySecureStore &secureStore() { return *m_secureStore; }

    TestSession session;
    RecordingFailureReporter reporter;

private:
    QTemporaryDir m_settingsDir;
    MemorySecureStore *m_secureStore = nullptr;
};
