// The yardstick for the client's start-up: the smallest Qt Quick Controls window the same build
// can make (Material style, one label), measured the same way.
#include "app/startup_probe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    startup_probe::arm(engine, sinceStart);
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "ApplicationWindow { width: 1280; height: 800; visible: true; Label { anchors.centerIn: parent; text: \"Pellory POS\" } }");
    return QGuiApplication::exec();
}
