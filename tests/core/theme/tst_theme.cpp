/*
 * Pins down the colours and button metrics the screens rely on. The two schemes are compared role
 * by role, and each fill is measured with its text colour against the 4.5:1 contrast limit. Button
 * options are run through buttonStyle() to show which one wins when several are set. The last test
 * goes the whole way: a write to the app store must reach the Theme singleton that QML reads.
 */
#include "app/store_registry.h"
#include "core/init/di/locator.h"
#include "core/helpers/color_helper.h"
#include "core/theme/button_styles.h"
#include "core/theme/contrast.h"
#include "core/theme/theme.h"
#include "core/theme/theme_data.h"
#include "features/app/viewmodel/app_store.h"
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
        // Pointers to members let one loop read the same role from both schemes; a further shared
        // role only needs adding to the list.
        for (auto role : {&ColorScheme::primary, &ColorScheme::secondary, &ColorScheme::tertiary, &ColorScheme::error})
            QCOMPARE(light.*role, dark.*role);
        // rgba() gives 0xAARRGGBB, so the leading FF also checks that the colour is opaque.
        QCOMPARE(light.surface.rgba(), 0xFFFFFBFFu);
        QCOMPARE(dark.surface.rgba(), 0xFF050505u);
        QCOMPARE(light.inversePrimary.rgba(), 0xFFFFB95Du);
        QCOMPARE(dark.inversePrimary.rgba(), 0xFF855300u);
        QVERIFY(!light.dark && dark.dark);
    }

    // In the dark scheme these roles equal surface or onSurface, so a change to either moves them
    // too. The light scheme has its own lowest container: pure white, against a surface of FFFBFF.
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
        // With both flags set the vertical padding stays at 10; large alone would make it 18.
        QTest::newRow("small wins over large") << true << true << false << false << QMarginsF(5, 10, 5, 10);
        QTest::newRow("large") << true << false << false << false << QMarginsF(5, 18, 5, 18);
        // The pad of 7, 8, 9, 10 is dropped entirely, the vertical sides included: wide gives 30
        // and 10.
        QTest::newRow("wide ignores pad") << false << false << true << true << QMarginsF(30, 10, 30, 10);
        // Four different numbers, in the order left, top, right, bottom, so that swapped sides
        // would show.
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
        // Left untouched in the other rows, so that they measure the style's own padding.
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
        // The border colour is what makes the frame appear: the same options go from a width of 0
        // to 1.
        options.borderColor = QColor(Qt::white);
        QCOMPARE(buttonStyle(Qt::red, options).borderWidth, 1.0);
        QCOMPARE(buttonStyle(Qt::red, options).radius, 4.0);
    }

    void contrastFollowsTheWcagFormula()
    {
        // The formula is (lighter + 0.05) / (darker + 0.05), so white and black give 1.05 / 0.05 =
        // 21. The order of the arguments must not matter, and equal colours give 1.
        QCOMPARE(contrast::ratio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrast::ratio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrast::ratio(QColor(0x777777), QColor(0x777777)), 1.0);
        // The WCAG's worked figure: #777777 on white is 4.48:1, just short of 4.5.
        QVERIFY(qAbs(contrast::ratio(QColor(0x777777), Qt::white) - 4.48) < 0.01);
    }

    // Every fill of a scheme and the text the screens put on it, in both schemes: filled buttons
    // (PLACE ITEMS, PAYMENT), cards, bands and notices read at 4.5:1 or better.
    void textOnEveryFilledRoleReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        for (const bool dark : {false, true}) {
            const ColorScheme &s = colorScheme(dark);
            const char *theme = dark ? "dark " : "light ";
            // The theme's prefix keeps the tags of the two schemes apart. newRow() copies the tag,
            // so the joined temporary string may go away after the call.
            const auto row = [&](const char *name, const QColor &fill, const QColor &text) {
                QTest::newRow((QByteArray(theme) + name).constData()) << dark << fill << text;
            };
            row("primary", s.primary, s.onPrimary);
            row("secondary", s.secondary, s.onSecondary);
            row("tertiary", s.tertiary, s.onTertiary);
            row("error", s.error, s.onError);
            row("primaryContainer", s.primaryContainer, s.onPrimaryContainer);
            row("secondaryContainer", s.secondaryContainer, s.onSecondaryContainer);
            row("tertiaryContainer", s.tertiaryContainer, s.onTertiaryContainer);
            row("errorContainer", s.errorContainer, s.onErrorContainer);
            row("surface", s.surface, s.onSurface);
            // This fill is paired with onSurface, the same text colour as the plain surface.
            row("surfaceContainerHighest", s.surfaceContainerHighest, s.onSurface);
            row("inverseSurface", s.inverseSurface, s.onInverseSurface);
        }
    }

    void textOnEveryFilledRoleReads()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        // The unrounded ratio is compared, but the message shows two decimals: a ratio of 4.496
        // would fail and be printed as 4.50.
        QVERIFY2(contrast::ratio(fill, text) >= 4.5, qPrintable(QString::number(contrast::ratio(fill, text), 'f', 2)));
    }

    // The on-colours of the brand fills are dark tones of the fill's own hue.
    void brandOnColoursKeepTheirFillsHue()
    {
        const ColorScheme &s = lightColorScheme();
        // The first pair names its type, which fixes the list's element type and lets the others
        // be written as bare braces.
        for (const auto &[fill, on] : {std::pair{s.primary, s.onPrimary}, {s.secondary, s.onSecondary}, {s.tertiary, s.onTertiary}}) {
            const int apart = qAbs(fill.hslHue() - on.hslHue());
            // Hue is a circle, so the shorter way round counts: hues 355 and 5 are 350 apart by
            // subtraction, but 360 - 350 = 10 passes the limit of 12.
            QVERIFY2(qMin(apart, 360 - apart) <= 12, qPrintable(fill.name() + " " + on.name()));
            // A matching hue is not enough; the text colour must also be the darker of the two.
            QVERIFY(contrast::relativeLuminance(on) < contrast::relativeLuminance(fill));
        }
    }

    // Fills that are no role, or carry text of several kinds (line states, receipt cards, the
    // crumbs, notices): the content colour chosen for them reads at 4.5:1 or better.
    void contentOnFixedFillsReads_data()
    {
        QTest::addColumn<QColor>("fill");
        // 9 lies outside the run from 0 to 5, so the colour given for such a status has to be
        // readable as well.
        for (int status : {0, 1, 2, 3, 4, 5, 9})
            QTest::newRow(qPrintable(QStringLiteral("line state %1").arg(status))) << string_helper::productStatusColor(status);
        // Receipt cards (cancelled, invoice, retail, other), the crumbs, the footer's band, the
        // notices and payment cards on the brand and error fills.
        for (const char *hex : {"#BA1A1A", "#7B1FA2", "#51B2FF", "#9E9E9E", "#757575", "#000000", "#F9A216", "#66CC99"})
            QTest::newRow(hex) << QColor(QString::fromLatin1(hex));
        // The order actions' tiles and the shift tools' tiles.
        for (const char *hex : {"#008eff", "#12918F", "#3E96B6", "#3d76da", "#5BAE70", "#697289", "#6A725A", "#91127f",
                                "#9A9747", "#A94027", "#EA5455", "#b48b2e", "#b66b3e", "#dd9900", "#dddddd"})
            QTest::newRow(hex) << QColor(QString::fromLatin1(hex));
    }

    void contentOnFixedFillsReads()
    {
        QFETCH(QColor, fill);
        // The content colour is computed, not listed, so the failure message prints the one chosen
        // along with its ratio.
        const QColor content = contrast::contentColorOn(fill);
        QVERIFY2(contrast::ratio(fill, content) >= 4.5, qPrintable(content.name() + " " + QString::number(contrast::ratio(fill, content), 'f', 2)));
    }

    void qmlThemeFollowsTheAppStore()
    {
        // Starts from fresh stores, so that a theme set elsewhere does not decide whether the
        // first write is a change.
        StoreRegistry::resetForTesting();
        auto &app = Locator::get<AppViewModel>();
        QSignalSpy changed(&Theme::instance(), &Theme::schemeChanged);
        app.write_isDark(true);
        // Read straight after the write, with no event loop in between: the theme has to follow at
        // once and signal a single time.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Theme::instance().surface().rgba(), 0xFF050505u);
        app.write_isDark(false);
        QCOMPARE(Theme::instance().surface().rgba(), 0xFFFFFBFFu);
        // QML hands the options over as a map keyed by option name; the result must agree with the
        // wide row of the spacing table, 30 on the left.
        const QVariantMap style = Theme::instance().buttonStyle(Qt::blue, {{"isWide", true}});
        QCOMPARE(style.value("leftPadding").toReal(), 30.0);
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
