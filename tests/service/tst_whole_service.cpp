// The whole service at a terminal's width and at a phone's: one run each, its steps in
// whole_service_*.cpp.
#include "whole_service.h"

#include "core/theme/fonts.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

// The two widths are two classes so that the log names which one a step failed at.
class WholeServiceTerminal : public WholeService {
    Q_OBJECT
public:
    WholeServiceTerminal() : WholeService(1280, 800) {}
};

class WholeServicePhone : public WholeService {
    Q_OBJECT
public:
    WholeServicePhone() : WholeService(400, 800) {}
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestEnvironment env;
    app_fonts::load();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    int failures = 0;
    {
        WholeServiceTerminal terminal;
        failures += QTest::qExec(&terminal, argc, argv);
    }
    env.clearSettings();
    {
        WholeServicePhone phone;
        failures += QTest::qExec(&phone, argc, argv);
    }
    return failures;
}

#include "tst_whole_service.moc"
