/*
 * Table-driven checks of how a hex string becomes a colour, whether a colour counts as dark, and
 * which colour a product status gets. Each test runs once per row of its _data method, and QFETCH
 * must repeat the column's name and type. Colours are compared as 0xAARRGGBB numbers, so a wrong
 * alpha fails too.
 */
#include "core/helpers/color_helper.h"

#include <QTest>

class TestColorHelper : public QObject {
    Q_OBJECT

private slots:
    void colorFromHex_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<quint32>("argb");
        // Six digits get a full alpha: 4CAF50 becomes 0xFF4CAF50.
        QTest::newRow("six digits with #") << "#4CAF50" << 0xFF4CAF50u;
        QTest::newRow("six digits") << "4CAF50" << 0xFF4CAF50u;
        // Of eight digits the first two are the alpha, here 80, and not the last two as in CSS.
        QTest::newRow("eight digits keep alpha") << "80FF0000" << 0x80FF0000u;
        QTest::newRow("eight digits with #") << "#80FF0000" << 0x80FF0000u;
        // Text that can't be read gives opaque black, not a transparent or invalid colour.
        QTest::newRow("not hex is black") << "banana" << 0xFF000000u;
    }

    void colorFromHex()
    {
        QFETCH(QString, hex);
        QFETCH(quint32, argb);
        QCOMPARE(string_helper::colorFromHex(hex).rgba(), argb);
    }

    void darkness_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("dark");
        QTest::newRow("coral red") << "#EA5455" << true;
        QTest::newRow("steel blue") << "#3E96B6" << true;
        QTest::newRow("light grey") << "#dddddd" << false;
        QTest::newRow("white") << "#FFFFFF" << false;
        QTest::newRow("black") << "000000" << true;
        // The closest light counterpart to the coral red above, which counts as dark; the limit
        // between dark and light has to fall between them.
        QTest::newRow("brand orange") << "#F9A216" << false;
    }

    void darkness()
    {
        QFETCH(QString, hex);
        QFETCH(bool, dark);
        QCOMPARE(string_helper::isDark(hex), dark);
        // Both functions must agree on every row.
        QCOMPARE(string_helper::isBackgroundDark(hex), dark);
    }

    void statusColours_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("0 new") << 0 << 0xFFF9A216u;
        QTest::newRow("1 orange") << 1 << 0xFFFF9800u;
        QTest::newRow("2 grey 500") << 2 << 0xFF9E9E9Eu;
        QTest::newRow("3 sent, blue 500") << 3 << 0xFF2196F3u;
        QTest::newRow("4 red 500") << 4 << 0xFFF44336u;
        QTest::newRow("5 paid, green 500") << 5 << 0xFF4CAF50u;
        // Statuses on either side of 0 to 5 fall back to opaque black.
        QTest::newRow("unknown") << 9 << 0xFF000000u;
        QTest::newRow("negative") << -1 << 0xFF000000u;
    }

    void statusColours()
    {
        QFETCH(int, status);
        QFETCH(quint32, argb);
        QCOMPARE(string_helper::productStatusColor(status).rgba(), argb);
    }
};

QTEST_GUILESS_MAIN(TestColorHelper)
#include "tst_color_helper.moc"
