// How locale names are made canonical and resolved to the catalogues, and which counts each
// locale's plural rules put in "one".
#include "core/localization/locale_name.h"
#include "core/localization/plural_rules.h"

#include <QTest>

class TestLocaleName : public QObject {
    Q_OBJECT

private slots:
    void canonicalAndShortForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("shortForm");

        QTest::newRow("dash, lower country") << "en-us" << "en_US" << "en";
        QTest::newRow("underscore") << "el_gr" << "el_GR" << "el";
        QTest::newRow("script stays") << "zh-Hant" << "zh_Hant" << "zh";
        QTest::newRow("three-letter language") << "ast-es" << "ast_ES" << "ast";
        QTest::newRow("long rest stays") << "sr_Latn_RS" << "sr_Latn_RS" << "sr";
        // C is a case of its own: canonical() turns it into en_ISO while shortForm() leaves it
        // alone, which is why resolve() finds nothing for C but finds en for en_ISO.
        QTest::newRow("C") << "C" << "en_ISO" << "C";
        QTest::newRow("language only") << "el" << "el" << "el";
        QTest::newRow("upper-case language") << "EL" << "EL" << "el";
        // Four characters are too few for canonical() to rewrite, though shortForm() still cuts at
        // the underscore.
        QTest::newRow("four characters stay") << "en_u" << "en_u" << "en";
        QTest::newRow("no separator") << "english" << "english" << "english";
        QTest::newRow("three letters lowered") << "ELL" << "ELL" << "ell";
        // A separator after one letter ends no language code, so both forms return the name
        // untouched.
        QTest::newRow("separator too early") << "e-gr_x" << "e-gr_x" << "e-gr_x";
        QTest::newRow("empty") << "" << "" << "";
    }

    void canonicalAndShortForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QFETCH(QString, shortForm);
        QCOMPARE(locale_name::canonical(name), canonical);
        QCOMPARE(locale_name::shortForm(name), shortForm);
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resolved");  // empty: nothing resolves

        for (const char *name : {"el", "EL", "el_GR", "el-gr", "el_CY", "el_Grek_GR"})
            QTest::newRow(name) << name << "el";
        QTest::newRow("en_US") << "en_US" << "en";
        QTest::newRow("es-419") << "es-419" << "es";
        QTest::newRow("de") << "de" << "";
        QTest::newRow("de_DE") << "de_DE" << "";
        // A three-letter code is not cut to two letters, so ell does not find el.
        QTest::newRow("ell") << "ell" << "";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("en_ISO") << "en_ISO" << "en";
    }

    void resolution()
    {
        QFETCH(QString, name);
        QFETCH(QString, resolved);
        const QStringList known{"el", "en", "es"};
        const auto result = locale_name::resolve(name, [&](const QString &n) { return known.contains(n); });
        // An empty optional becomes an empty string here and so matches the empty column of the
        // rows where nothing resolves.
        QCOMPARE(result.value_or(QString()), resolved);
    }

    // The exact name wins over its canonical and short forms.
    void resolutionPrefersTheNameItself()
    {
        // The three tries in order: en_us is known as it stands; en-us is not, but its canonical
        // en_US is; en-gb becomes en_GB, which is unknown, and so falls to en.
        const QStringList known{"en", "en_us", "en_US"};
        const auto isKnown = [&](const QString &n) { return known.contains(n); };
        QCOMPARE(locale_name::resolve("en_us", isKnown).value_or(QString()), "en_us");
        QCOMPARE(locale_name::resolve("en-us", isKnown).value_or(QString()), "en_US");
        QCOMPARE(locale_name::resolve("en-gb", isKnown).value_or(QString()), "en");
    }

    void pluralOne_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<int>>("one");
        // Holds counts that are not in one, whatever finer form the language gives them; Russian,
        // for example, has a separate form for 2.
        QTest::addColumn<QList<int>>("other");

        QTest::newRow("en") << "en_US" << QList<int>{1, -1} << QList<int>{0, 2, 11, 21, 101, 1000};
        QTest::newRow("el") << "el" << QList<int>{1} << QList<int>{0, 2, 21, 1000};
        QTest::newRow("es") << "es" << QList<int>{1} << QList<int>{0, 2, 21, 1000000};
        QTest::newRow("fr") << "fr" << QList<int>{0, 1} << QList<int>{2, 1000};
        QTest::newRow("pt_BR") << "pt_BR" << QList<int>{0, 1} << QList<int>{2};
        // Brazil puts 0 in one and Portugal does not, so the rules need the whole locale name, not
        // just pt.
        QTest::newRow("pt_PT") << "pt_PT" << QList<int>{1} << QList<int>{0, 2};
        // One means a last digit of 1 unless the number ends in 11: 21 and 101 qualify, 11 and 111
        // do not.
        QTest::newRow("ru") << "ru" << QList<int>{1, 21, 101} << QList<int>{0, 2, 11, 111};
        // Here the last two digits must be 01, so 101 and 201 pass and 21 does not.
        QTest::newRow("sl") << "sl" << QList<int>{1, 101, 201} << QList<int>{0, 21};
        // One covers 1, 2 and 3 and the numbers whose last digit is not 4, 6 or 9; 14 fails
        // through its 4.
        QTest::newRow("tl") << "tl" << QList<int>{0, 1, 2, 3, 5, 10} << QList<int>{4, 6, 9, 14};
        QTest::newRow("ja") << "ja" << QList<int>{1} << QList<int>{0, 2};
    }

    void pluralOne()
    {
        QFETCH(QString, locale);
        QFETCH(QList<int>, one);
        QFETCH(QList<int>, other);
        // One row checks several counts, so the failure message carries the number that broke the
        // rule.
        for (const int n : one)
            QVERIFY2(plural_rules::isOne(locale, n), qPrintable(QString::number(n)));
        for (const int n : other)
            QVERIFY2(!plural_rules::isOne(locale, n), qPrintable(QString::number(n)));
    }
};

QTEST_GUILESS_MAIN(TestLocaleName)
#include "tst_locale_name.moc"
