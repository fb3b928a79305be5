// What the tag field makes of what is typed into it.
#include "features/shared_ui/viewmodel/tag_input_state.h"

#include <QTest>

// edit() takes the whole text of the field, not the last key, turns finished pieces into tags and
// returns what should stay in the field.
class TestTagInputController : public QObject {
    Q_OBJECT

private slots:
    // Each row types `edits` one after the other (the field's whole text after each), then
    // presses Enter when `submit`; the tags, the text kept and the error after it.
    void typing_data()
    {
        QTest::addColumn<QStringList>("separators");
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("submit");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("refused");

        const QStringList spaceComma{" ", ","};
        const QStringList dotComma{".", ","};
        // Only the last edit holds a separator. The ones before it make no tag, and the letters
        // become upper case when the tag is made.
        QTest::newRow("comma ends a tag, upper case") << spaceComma << QStringList{} << QStringList{"v", "vi", "vip", "vip,"}
                                                   << false << QStringList{"VIP"} << "" << false;
        // The comparison comes after trimming and upper-casing: "vip " becomes VIP, which is
        // already there.
        QTest::newRow("a repeated tag is refused and cleared")
            << spaceComma << QStringList{"VIP"} << QStringList{"vip "} << false << QStringList{"VIP"} << "" << true;
        QTest::newRow("the error goes with the next edit")
            << spaceComma << QStringList{"VIP"} << QStringList{"vip ", "b"} << false << QStringList{"VIP"} << "b" << false;
        // Nothing stands before the comma, so the empty piece is dropped without an error.
        QTest::newRow("a separator first makes no tag") << dotComma << QStringList{} << QStringList{","} << false
                                                     << QStringList{} << "" << false;
        QTest::newRow("blanks around are trimmed") << dotComma << QStringList{} << QStringList{"  bar ."} << false
                                                << QStringList{"BAR"} << "" << false;
        QTest::newRow("a space is text where it is no separator")
            << dotComma << QStringList{} << QStringList{"no ice,"} << false << QStringList{"NO ICE"} << "" << false;
        // The comma closes a and the dot closes b, while c has no separator after it and stays in
        // the field in lower case.
        QTest::newRow("pasted text splits, the rest stays typed")
            << dotComma << QStringList{} << QStringList{"a,b.c"} << false << QStringList{"A", "B"} << "c" << false;
        QTest::newRow("Enter ends a tag") << dotComma << QStringList{} << QStringList{"late"} << true << QStringList{"LATE"}
                                       << "" << false;
        QTest::newRow("Enter on a repeated tag is refused")
            << dotComma << QStringList{"LATE"} << QStringList{"late"} << true << QStringList{"LATE"} << "" << true;
        QTest::newRow("Enter on blanks makes nothing") << dotComma << QStringList{} << QStringList{"  "} << true
                                                    << QStringList{} << "" << false;
        // The accent survives: ά becomes Ά, not the bare Α that Greek usually has in capitals.
        QTest::newRow("Greek upper case") << dotComma << QStringList{} << QStringList{"παράθυρο,"} << false
                                       << QStringList{"ΠΑΡΆΘΥΡΟ"} << "" << false;
    }

    void typing()
    {
        QFETCH(QStringList, separators);
        QFETCH(QStringList, start);
        QFETCH(QStringList, edits);
        QFETCH(bool, submit);
        TagInputController field;
        field.setSeparators(separators);
        field.setTags(start);
        // Each edit replaces the text to show, so only the last one counts. submit() hands none
        // back, so the text is cleared by hand below; it must then agree with the field's own
        // text, which is empty after Enter in these rows.
        QString shown;
        for (const QString &text : edits)
            shown = field.edit(text);
        if (submit) {
            field.submit();
            shown.clear();
        }
        QTEST(field.tags(), "tags");
        QTEST(shown, "kept");
        QTEST(field.text(), "kept");
        // A refusal shows only as an error text; the column just says whether there is one.
        QTEST(!field.errorText().isEmpty(), "refused");
        // A repeated tag is the only refusal among the rows, so one wording fits them all.
        if (!field.errorText().isEmpty())
            QCOMPARE(field.errorText(), QStringLiteral("You've already entered that"));
    }

    // With no tags, the chosen one is the typed text, not upper-cased; with tags and nothing
    // typed, it is the first tag.
    void quickTagsChipsAndTheChosenTag()
    {
        TagInputController field;
        QCOMPARE(field.chosenTag(), QString());
        field.edit(QStringLiteral("ab"));
        QCOMPARE(field.chosenTag(), QStringLiteral("ab"));  // typed, as typed

        // A quick tag goes in as it is, twice if tapped twice; the first chip is the one chosen.
        field.edit(QString());
        field.addTag(QStringLiteral("Terrace"));
        field.addTag(QStringLiteral("Terrace"));
        QCOMPARE(field.tags(), (QStringList{"Terrace", "Terrace"}));
        // Removal goes by position, since the text could not tell the two equal tags apart.
        field.removeAt(1);
        QCOMPARE(field.tags(), QStringList{"Terrace"});
        QCOMPARE(field.chosenTag(), QStringLiteral("Terrace"));
        // Position 5 is past the end of a list of one and is ignored, so the next call still finds
        // the tag at 0.
        field.removeAt(5);
        field.removeAt(0);
        QVERIFY(field.tags().isEmpty());
        field.edit(QStringLiteral("late"));
        QCOMPARE(field.chosenTag(), QStringLiteral("late"));
    }
};

QTEST_GUILESS_MAIN(TestTagInputController)
#include "tst_tag_input_controller.moc"
