// The three catalogues as compiled into the program, and the accessors generated beside them.
#include "core/localization/lang.h"
#include "core/localization/message_lookup.h"

#include <QSet>
#include <QTest>

namespace {

// Gives the keys as a set, so that the gaps between two catalogues can be taken as set differences
// in both directions.
QSet<QString> namesOf(const MessageLookup &catalogue)
{
    QSet<QString> names;
    for (auto it = catalogue.messages.cbegin(); it != catalogue.messages.cend(); ++it)
        names.insert(it.key());
    return names;
}

} // namespace

class TestMessageCatalogues : public QObject {
    Q_OBJECT

private slots:
    // accessorsCarryTheEnglishCatalogue() relies on this: it must read the accessors with no
    // catalogue registered.
    void init() { lang_lookup::resetForTesting(); }

    void catalogueSizesAndGaps_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("plural");
        QTest::addColumn<QStringList>("lacks");

        QTest::newRow("en") << "en" << 346 << 6 << QStringList();
        // 346 + 6 names in English against 345 + 6 here: the absent one is action_save, which then
        // shows in English. A name added to or removed from the catalogues has to be counted in
        // these rows too.
        QTest::newRow("es") << "es" << 345 << 6 << QStringList{"action_save"};
        QTest::newRow("el") << "el" << 345 << 6 << QStringList{"customer_address_bell"};
    }

    void catalogueSizesAndGaps()
    {
        QFETCH(QString, lang);
        QFETCH(int, plain);
        QFETCH(int, plural);
        QFETCH(QStringList, lacks);

        const MessageLookup *english = message_lookup::find("en");
        const MessageLookup *catalogue = message_lookup::find(lang);
        // Ends the function on a null pointer, before either catalogue is dereferenced below.
        QVERIFY(english && catalogue);
        int plainCount = 0;
        int pluralCount = 0;
        for (const MessageEntry &entry : catalogue->messages) {
            // The conditional yields the counter itself, not a copy, so the increment lands on one
            // of the two variables.
            ++(entry.isPlural() ? pluralCount : plainCount);
        }
        QCOMPARE(plainCount, plain);
        QCOMPARE(pluralCount, plural);

        const QSet<QString> names = namesOf(*catalogue);
        // Equal counts could hide one name lost and another gained, so the names themselves are
        // compared, in both directions.
        QCOMPARE(namesOf(*english) - names, QSet<QString>(lacks.cbegin(), lacks.cend()));
        QCOMPARE(names - namesOf(*english), QSet<QString>());  // nothing English lacks
        // A message must be plural both here and in English or in neither, since its accessor
        // either takes a count or takes none.
        for (auto it = catalogue->messages.cbegin(); it != catalogue->messages.cend(); ++it)
            QCOMPARE(it->isPlural(), english->messages.value(it.key(), MessageEntry(QString())).isPlural());
    }

    void onlyTheThreeCataloguesExist()
    {
        // The comparison depends on order: en first, then el and es. The extra parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(message_lookup::catalogueNames(), (QStringList{"en", "el", "es"}));
        QVERIFY(!message_lookup::find("de"));
        QVERIFY(!message_lookup::find("el_GR"));  // catalogues are found by exact name only
        QCOMPARE(message_lookup::find("es"), message_lookup::find("es"));  // built once
    }

    // Every accessor, read before any catalogue is registered, gives exactly the English
    // catalogue's text; so do the plural forms for one and for other.
    void accessorsCarryTheEnglishCatalogue()
    {
        const MessageLookup *english = message_lookup::find("en");
        const Lang lang = Lang::current();
        // Equal sizes, together with the contains() check for each accessor, leave no room for a
        // message without an accessor, as long as no name is listed twice.
        QCOMPARE(qsizetype(lang_messages::all().size()), english->messages.size());
        for (const lang_messages::MessageInfo &message : lang_messages::all()) {
            const QString name = message.name.toString();
            QVERIFY2(english->messages.contains(name), qPrintable(name));
            const MessageEntry entry = english->messages.value(name, MessageEntry(QString()));
            // A null plain pointer marks a message that takes a count, so the other branch calls
            // through the plural pointer.
            if (message.plain) {
                QCOMPARE((lang.*message.plain)(), entry.text());
            } else {
                QVERIFY(entry.isPlural());
                // The flag picks the form, true for one. English puts 1 in one and 7 in other, and
                // the accessor must come to the same choice from the count alone.
                QCOMPARE((lang.*message.plural)(1), entry.format(1, true));
                QCOMPARE((lang.*message.plural)(7), entry.format(7, false));
            }
        }
    }

    // The texts the catalogues must hold exactly as written: odd line breaks, a Greek capital in
    // an English text, English left in the Spanish and Greek catalogues, the shared title.
    void textsKeptExactly_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");

        // U+03A5 looks just like a Latin Y. Building it from its code point keeps the difference
        // visible, where a plain literal would be easy to retype with a Y.
        const QString noPermission = QString(QChar(0x03A5)) + "ou do not have permission to perform this action";
        // The first three rows hold three kinds of line break, so normalising line ends in the
        // catalogues to any one of them would break the other two.
        QTest::newRow("en \\n") << "en" << "alert_unsent_text"
                                << "The order includes products that haven't been placed yet.\nIf you continue, they will be lost";
        QTest::newRow("es \\r") << "es" << "alert_unsent_text"
                                << "The order includes products that haven't been placed yet.\rIf you continue, they will be lost";
        QTest::newRow("en \\r\\n") << "en" << "drawer_reset_text"
                                   << "You are about to delete all the application settings\r\nand restore it to its original state.";
        QTest::newRow("en upsilon") << "en" << "discount_no_rights_order" << noPermission;
        QTest::newRow("en upsilon product") << "en" << "discount_no_rights_product" << noPermission;
        QTest::newRow("el order") << "el" << "discount_no_rights_order" << "Δεν έχετε δικαίωμα για έκπτωση στην παραγγελία";
        QTest::newRow("el product") << "el" << "discount_no_rights_product"
                                    << "Δεν έχετε δικαίωμα για έκπτωση στα επιλεγμένα προϊόντα";
        QTest::newRow("en trailing blank") << "en" << "default_mode" << "Default mode: ";
        QTest::newRow("es english default mode") << "es" << "default_mode" << "Default mode: ";
        QTest::newRow("es pay now") << "es" << "payment_now" << "PAY NOW";
        QTest::newRow("es extras") << "es" << "app_settings_auto_add_extras" << "When there are no product's extras";
        QTest::newRow("es cancel") << "es" << "tool_endofshift_no" << "Cancel";
        QTest::newRow("es end shift") << "es" << "tool_endofshift_yes" << "End shift";
        QTest::newRow("es unsent") << "es" << "warning_unsent"
                                   << "This action cannot be done because\r\nyour order contains unsent products!";
        QTest::newRow("el tip") << "el" << "payment_title_tip" << "TIP";
        QTest::newRow("el callname") << "el" << "takeaway_callname" << "Callname";
        // The name is a key matched letter by letter, so correcting its spelling in one place
        // alone would make the contains() check fail.
        QTest::newRow("en misspelt name") << "en" << "order_dicsount" << "Order discount";
        QTest::newRow("en friscal") << "en" << "tool_friscal_report_print" << "Print";
        for (const char *lang : {"en", "el", "es"})
            QTest::addRow("%s title", lang) << lang << "appTitle" << "Pellory POS";
    }

    void textsKeptExactly()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const MessageLookup *catalogue = message_lookup::find(lang);
        // Asking contains() first gives an absent name its own failure, since value() would
        // quietly return an empty entry.
        QVERIFY(catalogue && catalogue->messages.contains(name));
        QCOMPARE(catalogue->messages.value(name, MessageEntry(QString())).text(), text);
    }

    // Greek and Spanish are translated wherever the catalogue is not meant to keep the English
    // text: Greek keeps it for seven captions and the title, Spanish for 101 texts and the title.
    void translationsCoverTheRest_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("keptEnglish");
        QTest::addColumn<QStringList>("someKept");

        // The eight are the seven captions and the title, all named in the list; the Spanish row
        // names just four of its 102.
        QTest::newRow("el") << "el" << 8
                            << QStringList{"appTitle", "appbar_takeaway", "dinein_title", "navbar_order_onhold",
                                           "payment_title_tip", "split_title", "takeaway_callname", "takeaway_hold"};
        QTest::newRow("es") << "es" << 102 << QStringList{"appTitle", "payment_now", "receipts_reprint", "error_action"};
    }

    void translationsCoverTheRest()
    {
        QFETCH(QString, lang);
        QFETCH(int, keptEnglish);
        QFETCH(QStringList, someKept);

        const MessageLookup *english = message_lookup::find("en");
        const MessageLookup *catalogue = message_lookup::find(lang);
        QStringList kept;
        // Walks the catalogue's own entries, so a name it lacks, such as action_save in Spanish,
        // is not counted as kept English.
        for (auto it = catalogue->messages.cbegin(); it != catalogue->messages.cend(); ++it) {
            const MessageEntry original = english->messages.value(it.key(), MessageEntry(QString()));
            // One form equal to the English is enough: a plural message with just its singular
            // translated still counts as kept.
            if (it->format(1, true) == original.format(1, true) || it->format(2, false) == original.format(2, false))
                kept.append(it.key());
        }
        // The exact number makes both kinds of change show up: a new text left in English raises
        // it, and a later translation lowers it.
        QCOMPARE(kept.size(), keptEnglish);
        for (const QString &name : someKept)
            QVERIFY2(kept.contains(name), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestMessageCatalogues)
#include "tst_message_catalogues.moc"
