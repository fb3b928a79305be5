#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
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
            // The wall clock as well, so a caller that noted the time it started the process can
            // count the loader's and the static initializers' share too.
            std::printf("first-frame-ms %lld\nfirst-frame-epoch-us %lld\n", static_cast<long long>(sinceStart.elapsed()),
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::system_clock::now().time_since_epoch())
                                                   .count()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }, Qt::SingleShotConnection);
    });
}

} // namespace startup_probe
