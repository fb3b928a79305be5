#pragma once
// What every test of the client sets up: settings in a temporary folder, an in-memory secure
// store, and a session and failure reporter that the test drives.
#include "core/network/api_context.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <memory>

class MemorySecureStore;

class TestSession final : public ApiSession {
public:
    std::optional<QString> requestBaseUrl() const override { return url; }
    std::optional<QString> requestLoginToken() const override { return token; }

    std::optional<QString> url;
    std::optional<QString> token;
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
