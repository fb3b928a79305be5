#include "app/qml_precompile.h"
#include "app/startup_probe.h"
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/platform/crash_reporter.h"
#include "core/platform/wake_lock.h"
#include "core/platform/window_fit.h"
#include "core/helpers/async.h"
#include "core/helpers/logger.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    // Before anything writes a message: every message is masked and pretty-printed.
    logger::install();

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pellory POS"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pellory"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PELLORY_VERSION));

    // Every store exists, in its fixed order, before any screen or service runs; but after the
    // application object and its names: a timer started without it never fires (the table
    // cards' and the footer's minute clock stood still) and settings read before the names
    // are set come from another file.
    StoreRegistry::setup();

    // Desktop terminals have no splash screen, system bars or orientation lock to manage.
    wake_lock::enable();

    crash_reporter::install(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("crash")));
    startDetached(crash_reporter::uploadPending(QStringLiteral(PELLORY_CRASH_REPORT_URL)));

    app_fonts::useThemeFamily();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const AppRouter &router = AppRouter::instance();

    QQmlApplicationEngine engine;
    // Qt 6.4 does not yet look for modules under qrc:/, where the Pellory module lives.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
    if (startup_probe::requested(argc, argv))
        startup_probe::arm(engine, sinceStart);
    const QUrl windowQml(QStringLiteral("qrc:/Pellory/Main.qml"));
    // The loader thread compiles the window and its first screen while this thread fills the font
    // database, and load() takes up what it compiled: the first frame does not wait for the fonts.
    // Every font is in before load() makes the first item.
    const QmlPrecompile precompiled(engine, {windowQml, QUrl(router.screenUrl(router.initialScreen()))});
    app_fonts::registerCompiledIn();
    engine.load(windowQml);
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)))
        window_fit::fitToScreen(*window);
    return QGuiApplication::exec();
}
