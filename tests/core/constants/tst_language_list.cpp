// The built-in language list and the two label lookups of the footer and the settings drawer.
#include "core/constants/app/language_list.h"

#include <QTest>

class TestLanguageList : public QObject {
    Q_OBJECT

private slots:
    void rowsAreCompleteSortedAndUnique()
    {
        const QList<LanguageListModel> &rows = languageList();
        QCOMPARE(rows.size(), 185);
        QCOMPARE(rows.first().code, "aa");
        QCOMPARE(rows.last().code, "zu");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const LanguageListModel &row = rows.at(i);
            // Built-in rows carry no id.
            QVERIFY(!row.id);
            // The presence test comes first because the rest dereferences the optional; the
            // failure messages below also rely on this check having passed.
            QVERIFY(row.code && row.code->size() == 2 && *row.code == row.code->toLower());
            QVERIFY2(row.name && !row.name->isEmpty() && row.label && !row.label->isEmpty(), qPrintable(*row.code));
            // A strict less-than proves order and uniqueness together: a second "aa" after "aa"
            // would fail. The first row has no predecessor, and the earlier row's code was checked
            // one round before.
            if (i > 0)
                QVERIFY2(*rows.at(i - 1).code < *row.code, qPrintable(*row.code));
        }
        QVERIFY(&languageList() == &rows);  // built once
    }

    void labels_data()
    {
        // The column is optional so that an absent code and an empty one can be separate rows;
        // both must give an empty label. QFETCH has to name this same type.
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("exact");        // the footer
        QTest::addColumn<QString>("ignoringCase");  // the settings drawer

        // Wraps each literal so that the value streamed into the row has exactly the column's
        // type.
        const auto code = [](const char *c) { return std::optional<QString>(QString::fromUtf8(c)); };
        QTest::newRow("el") << code("el") << "Ελληνικά" << "Ελληνικά";
        QTest::newRow("en") << code("en") << "English" << "English";
        QTest::newRow("es") << code("es") << "Español" << "Español";
        QTest::newRow("mo, no longer standard") << code("mo") << "Moldovenească" << "Moldovenească";
        QTest::newRow("pa, several scripts") << code("pa") << "ਪੰਜਾਬੀ / पंजाबी / پنجابي" << "ਪੰਜਾਬੀ / पंजाबी / پنجابي";
        QTest::newRow("za") << code("za") << "Cuengh / Tôô / 壮语" << "Cuengh / Tôô / 壮语";
        QTest::newRow("ae, left out") << code("ae") << "" << "";
        // The two columns differ only for codes not in lower case: "ES" finds nothing by exact
        // match but "Español" when case is ignored.
        QTest::newRow("ES upper case") << code("ES") << "" << "Español";
        QTest::newRow("El mixed case") << code("El") << "" << "Ελληνικά";
        QTest::newRow("empty") << code("") << "" << "";
        QTest::newRow("absent") << std::optional<QString>() << "" << "";
        // The whole code has to match: "ell" starts with "el" and still gets no label.
        QTest::newRow("longer code") << code("ell") << "" << "";
    }

    void labels()
    {
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, exact);
        QFETCH(QString, ignoringCase);
        // Without a second argument the lookup is case-sensitive.
        QCOMPARE(languageLabel(code), exact);
        QCOMPARE(languageLabel(code, Qt::CaseInsensitive), ignoringCase);
    }
};

QTEST_GUILESS_MAIN(TestLanguageList)
#include "tst_language_list.moc"
