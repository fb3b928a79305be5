#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/theme/button_styles.h"
#include "core/theme/theme.h"
#include "core/theme/theme_data.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

class TestTheme : public QObject {
    Q_OBJECT

    TestEnvironment env;

private slots:
    void brandColoursAreShared()
    {
        const ColorScheme &light = lightColorScheme();
        const ColorScheme &dark = darkColorScheme();
        for (auto role : {&ColorScheme::primary, &ColorScheme::secondary, &ColorScheme::tertiary, &ColorScheme::error})
            QCOMPARE(light.*role, dark.*role);
        QCOMPARE(light.surface.rgba(), 0xFFFFFBFFu);
        QCOMPARE(dark.surface.rgba(), 0xFF050505u);
        QCOMPARE(light.inversePrimary.rgba(), 0xFFFFB95Du);
        QCOMPARE(dark.inversePrimary.rgba(), 0xFF855300u);
        QVERIFY(!light.dark && dark.dark);
    }

    void unsetRolesDeriveFromSurface()
    {
        const ColorScheme &dark = darkColorScheme();
        QCOMPARE(dark.surfaceContainerLowest, dark.surface);
        QCOMPARE(dark.background, dark.surface);
        QCOMPARE(dark.surfaceBright, dark.surface);
        QCOMPARE(dark.onBackground, dark.onSurface);
        QCOMPARE(lightColorScheme().surfaceContainerLowest.rgba(), 0xFFFFFFFFu);
    }

    void buttonStyleSpacing_data()
    {
        QTest::addColumn<bool>("isLarge");
        QTest::addColumn<bool>("isSmall");
        QTest::addColumn<bool>("isWide");
        QTest::addColumn<bool>("withPad");
        QTest::addColumn<QMarginsF>("padding");
        QTest::newRow("default") << false << false << false << false << QMarginsF(5, 10, 5, 10);
        QTest::newRow("small wins over large") << true << true << false << false << QMarginsF(5, 10, 5, 10);
        QTest::newRow("large") << true << false << false << false << QMarginsF(5, 18, 5, 18);
        QTest::newRow("wide ignores pad") << false << false << true << true << QMarginsF(30, 10, 30, 10);
        QTest::newRow("pad") << false << false << false << true << QMarginsF(7, 8, 9, 10);
    }

    void buttonStyleSpacing()
    {
        QFETCH(bool, isLarge);
        QFETCH(bool, isSmall);
        QFETCH(bool, isWide);
        QFETCH(bool, withPad);
        QFETCH(QMarginsF, padding);
        ButtonStyleOptions options;
        options.isLarge = isLarge;
        options.isSmall = isSmall;
        options.isWide = isWide;
        if (withPad)
            options.pad = QMarginsF(7, 8, 9, 10);
        QCOMPARE(buttonStyle(Qt::red, options).padding, padding);
    }

    void outlinedButtonWithoutBorderIsInvisiblyFramed()
    {
        ButtonStyleOptions options;
        options.isOutlined = true;
        const ButtonStyle style = buttonStyle(Qt::red, options);
        QCOMPARE(style.background, QColor(Qt::transparent));
        QCOMPARE(style.borderWidth, 0.0);
        options.borderColor = QColor(Qt::white);
        QCOMPARE(buttonStyle(Qt::red, options).borderWidth, 1.0);
        QCOMPARE(buttonStyle(Qt::red, options).radius, 4.0);
    }

    void qmlThemeFollowsTheAppStore()
    {
        StoreRegistry::resetForTesting();
        auto &app = Locator::get<AppViewModel>();
        QSignalSpy changed(&Theme::instance(), &Theme::schemeChanged);
        app.write_isDark(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Theme::instance().surface().rgba(), 0xFF050505u);
        app.write_isDark(false);
        QCOMPARE(Theme::instance().surface().rgba(), 0xFFFFFBFFu);
        const QVariantMap style = Theme::instance().buttonStyle(Qt::blue, {{"isWide", true}});
        QCOMPARE(style.value("leftPadding").toReal(), 30.0);
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
