/*
 * Sets up and takes down the process-wide state a test relies on: the settings path, the secure
 * store and the request context.
 */
#include "support/test_environment.h"

#include "core/init/utils/local_preferences.h"
#include "core/init/utils/memory_secure_store.h"

#include <QSettings>

TestEnvironment::TestEnvironment()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    auto store = std::make_unique<MemorySecureStore>();
    m_secureStore = store.get();
    secure_store::install(std::move(store));
}

TestEnvironment::~TestEnvironment()
{
    // The context may point at members of this object, so it is cleared before they go.
    api_context::setSession(nullptr);
    api_context::setFailureReporter(nullptr);
}

void TestEnvironment::installApiContext()
{
    api_context::setSession(&session);
    api_context::setFailureReporter(&reporter);
}

void TestEnvironment::clearSettings()
{
    local_preferences::open()->clear();
}
