// The shared main of every Qt Quick test executable (one per folder of tests/qml): the Pellory
// QML module linked in statically and importable, the Material style, and settings in a temporary
// folder so that nothing a test does touches a user's settings, and the stores registered.
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "support/test_environment.h"
#include "app_store_control.h"
#include "clock_control.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

class PelloryQuickTestSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        m_environment = std::make_unique<TestEnvironment>();
        StoreRegistry::setup();
        app_fonts::load();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    // Qt 6.4 does not yet look for modules under qrc:/, where the Pellory module lives.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("PelloryTestSupport", 1, 0, "AppStoreControl", &m_appStore);
        qmlRegisterSingletonInstance("PelloryTestSupport", 1, 0, "ClockControl", &m_clock);
    }

private:
    std::unique_ptr<TestEnvironment> m_environment;
    AppStoreControl m_appStore;
    ClockControl m_clock;
};

QUICK_TEST_MAIN_WITH_SETUP(pellory_qml, PelloryQuickTestSetup)

#include "quick_test_main.moc"
