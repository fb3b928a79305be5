#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace startup_probe {

bool requested(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--startup-probe") == 0)
            return true;
    }
    return false;
}

void arm(QQmlApplicationEngine &engine, const QElapsedTimer &sinceStart)
{
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [&sinceStart](QObject *object, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&sinceStart] {
            std::printf("first-frame-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }, Qt::SingleShotConnection);
    });
}

} // namespace startup_probe
