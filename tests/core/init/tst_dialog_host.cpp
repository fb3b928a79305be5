// The dialog host's bookkeeping without a window: the layer's part is played by the test, which
// answers the requests and reports the closes.
#include "core/init/routes/dialog_host.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
// An opener's completion: its value once it completed, none while it is still waiting.
struct Watched {
    // The optional tells "still waiting" from "completed", which the QVariant alone could not do:
    // a popup closed without a result completes with an invalid QVariant.
    std::optional<QVariant> value;
};

// A QCoro task starts running when it is called, so the popup has already been requested by the
// time this returns. The result is written through the pointer later, so the Watched has to
// outlive the wait.
QCoro::Task<> watch(QCoro::Task<QVariant> task, Watched *into)
{
    into->value = co_await std::move(task);
}
} // namespace

class TestDialogHost : public QObject {
    Q_OBJECT

    DialogHost &host() { return DialogHost::instance(); }

    // Closes whatever a test left open, so cases start from an empty host.
    void drain()
    {
        // closeTop only asks for a close, and the popup stays open in the host's books until the
        // close is reported. The loop therefore answers each request with the id it just received,
        // and ends when closeTop finds nothing left. The spy has to exist before the first
        // request.
        QSignalSpy asked(&host(), &DialogHost::closeRequested);
        while (host().closeTop())
            host().reportClosed(asked.takeLast().at(0).toInt());
    }

private slots:
    // Qt Test runs this after each case, also after a failed one, so a popup left open there
    // cannot disturb the next case on the shared host.
    void cleanup() { drain(); }

    void aDialogCompletesWithItsResultOnlyOnceClosed()
    {
        QSignalSpy requested(&host(), &DialogHost::dialogRequested);
        Watched done;
        auto running = watch(host().dialog(QStringLiteral("UpdatePlateOrder"), {{QStringLiteral("x"), 1}}, false), &done);

        // The dialog's signal carries the name, the arguments, the id and the tap-outside flag in
        // that order. The bottom sheet's signal puts the id first.
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested[0][0].toString(), QStringLiteral("UpdatePlateOrder"));
        QCOMPARE(requested[0][1].toMap().value(QStringLiteral("x")).toInt(), 1);
        QCOMPARE(requested[0][3].toBool(), false);  // not closed by a tap outside
        QCOMPARE(host().openCount(), 1);
        QVERIFY(!done.value);

        const int id = requested[0][2].toInt();
        host().reportClosed(id + 1000, 7);  // someone else's popup: changes nothing
        QVERIFY(!done.value);
        host().reportClosed(id, QStringLiteral("VIP"));
        // The opener is resumed within reportClosed itself, so its value is there without a turn
        // of the event loop.
        QVERIFY(done.value);
        QCOMPARE(*done.value, QVariant(QStringLiteral("VIP")));
        QCOMPARE(host().openCount(), 0);

        // A second report of the same close is ignored.
        host().reportClosed(id, 3);
        QCOMPARE(*done.value, QVariant(QStringLiteral("VIP")));
    }

    void aPopupThatClosesWithinItsRequestCompletesAtOnce()
    {
        // As the layer does for a screen that does not load.
        auto conn = connect(&host(), &DialogHost::bottomSheetRequested, this,
                            [this](int id) { host().reportClosed(id); });
        Watched done;
        // The close is reported while the request is still being emitted, before bottomSheet has
        // returned. The host has to know the id by then, or the report would be dropped and the
        // opener would wait forever.
        auto running = watch(host().bottomSheet(QStringLiteral("NoSuchScreen")), &done);
        // The host outlives this case, so a connection left in place would close the sheets of
        // later cases as soon as they open.
        disconnect(conn);
        QVERIFY(done.value);
        QVERIFY(!done.value->isValid());
        QCOMPARE(host().openCount(), 0);
    }

    void anUnknownNameIsRefusedWithAnError()
    {
        QSignalSpy dialogs(&host(), &DialogHost::dialogRequested);
        QSignalSpy sheets(&host(), &DialogHost::bottomSheetRequested);
        for (const QString screen : {"SheetStandIn", "", "OnHoldList"}) {
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("no screen named \"%1\": nothing opened").arg(screen)));
            Watched done;
            auto running = watch(host().dialog(screen), &done);
            // A refused popup still completes its opener, with an invalid value, so code awaiting
            // it does not hang.
            QVERIFY(done.value && !done.value->isValid());
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("no screen named \"%1\": nothing opened").arg(screen)));
            Watched sheet;
            auto sheetRunning = watch(host().bottomSheet(screen), &sheet);
            QVERIFY(sheet.value && !sheet.value->isValid());
        }
        QCOMPARE(dialogs.count(), 0);
        QCOMPARE(sheets.count(), 0);
        QCOMPARE(host().openCount(), 0);
    }

    void closeTopClosesTheLastOpenedFirst()
    {
        QSignalSpy dialogs(&host(), &DialogHost::dialogRequested);
        QSignalSpy sheets(&host(), &DialogHost::bottomSheetRequested);
        QSignalSpy asked(&host(), &DialogHost::closeRequested);
        // On an empty host closeTop returns false and sends no request, which is also what ends
        // the loop in drain.
        QVERIFY(!host().closeTop());
        QCOMPARE(asked.size(), 0);

        Watched dialogDone, sheetDone;
        auto dialog = watch(host().dialog(QStringLiteral("OrderDiscount")), &dialogDone);
        auto sheet = watch(host().bottomSheet(QStringLiteral("TagBottomSheet")), &sheetDone);
        const int dialogId = dialogs[0][2].toInt();
        const int sheetId = sheets[0][0].toInt();

        // Dialogs and sheets share one order of opening. The sheet came second, so it is asked to
        // close first, and the dialog goes on waiting until its own close is reported.
        QVERIFY(host().closeTop());
        QCOMPARE(asked.takeFirst().at(0).toInt(), sheetId);
        host().reportClosed(sheetId);
        QVERIFY(sheetDone.value && !dialogDone.value);

        QVERIFY(host().closeTop());
        QCOMPARE(asked.takeFirst().at(0).toInt(), dialogId);
        host().reportClosed(dialogId);
        QVERIFY(dialogDone.value);
        QVERIFY(!host().closeTop());
    }
};

QTEST_GUILESS_MAIN(TestDialogHost)
#include "tst_dialog_host.moc"
