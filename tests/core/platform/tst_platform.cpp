/*
 * Checks the platform helpers at their limits: width classes, allowed orientations, window
 * placement, the offline flag and crash reports. The crash report tests share one temporary
 * directory and depend on the order they are declared in. The directory is handed over before the
 * first test, the escaping exception leaves one report in it, and the upload test then consumes
 * that report. Run alone, the upload test fails at its first check.
 */
#include "core/helpers/async.h"
#include "core/helpers/responsive.h"
#include "core/platform/connectivity.h"
#include "core/platform/crash_reporter.h"
#include "core/platform/orientation.h"
#include "core/platform/window_fit.h"
#include "support/scripted_server.h"

#include <QCoroTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {
// The sleep suspends the coroutine first, so the exception is thrown later from the event loop,
// when startDetached() has returned and no caller is left to catch it.
QCoro::Task<> failingAction()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::runtime_error("kitchen printer offline");
}
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir reports;

private slots:
    void initTestCase() { crash_reporter::install(reports.path()); }

    // Both sides of each limit are checked: mobile ends at 849, tablet runs from 850 to 1099,
    // desktop starts at 1100.
    void screenClasses()
    {
        QVERIFY(Responsive::isMobile(849));
        QVERIFY(Responsive::isTablet(850) && !Responsive::isMobile(850));
        QVERIFY(Responsive::isTablet(1099));
        QVERIFY(Responsive::isDesktop(1100) && !Responsive::isTablet(1100));
    }

    void orientations_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("landscape");
        // The longer side does not decide: 800 x 1280 is taller than wide and still expects
        // landscape, while 821 x 1180 and 900 x 900 do not.
        QTest::newRow("tall phone") << 800.0 << 1280.0 << true;
        QTest::newRow("wide tablet") << 1280.0 << 800.0 << true;
        QTest::newRow("square tablet") << 900.0 << 900.0 << false;
        QTest::newRow("desktop") << 1920.0 << 1080.0 << true;
        QTest::newRow("bounds are strict") << 821.0 << 1180.0 << false;
        QTest::newRow("small phone") << 400.0 << 800.0 << false;
    }

    void orientations()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, landscape);
        const Orientations allowed = allowedOrientations(width, height);
        // Each case allows both directions of its orientation. The sets are compared whole, so an
        // extra flag fails as surely as a missing one.
        const Orientations expected = landscape ? Orientations(Orientation::landscapeLeft) | Orientation::landscapeRight
                                                : Orientations(Orientation::portraitDown) | Orientation::portraitUp;
        QCOMPARE(allowed, expected);
    }

    // The size last used wins only while it still fits the screen's free area.
    void windowGeometry_data()
    {
        QTest::addColumn<QSize>("lastUsed");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("first start") << QSize() << QRect(0, 40, 800, 1240);
        // Centred within the free area, which starts at y = 40: x = (800 - 600) / 2 = 100 and y =
        // 40 + (1240 - 1000) / 2 = 160.
        QTest::newRow("smaller: centred") << QSize(600, 1000) << QRect(100, 160, 600, 1000);
        QTest::newRow("same size") << QSize(800, 1240) << QRect(0, 40, 800, 1240);
        // One side too long is enough to drop the whole remembered size: 1280 exceeds 800 here,
        // though the height of 800 would fit.
        QTest::newRow("from a wider screen") << QSize(1280, 800) << QRect(0, 40, 800, 1240);
        QTest::newRow("from a taller screen") << QSize(800, 1280) << QRect(0, 40, 800, 1240);
        // QSize(0, 0) is valid but empty, whereas the QSize() of the first start is invalid, so
        // the two need separate rows.
        QTest::newRow("empty") << QSize(0, 0) << QRect(0, 40, 800, 1240);
    }

    void windowGeometry()
    {
        QFETCH(QSize, lastUsed);
        QFETCH(QRect, expected);
        QCOMPARE(window_fit::chooseGeometry(QRect(0, 40, 800, 1240), lastUsed), expected);
    }

    void connectivityOverride()
    {
        auto &connectivity = Connectivity::instance();
        QSignalSpy changed(&connectivity, &Connectivity::offlineChanged);
        connectivity.overrideForTesting(true);
        QVERIFY(connectivity.offline());
        // Repeating the same value must not emit: true, true, false gives two signals, not three.
        connectivity.overrideForTesting(true);
        connectivity.overrideForTesting(false);
        QCOMPARE(changed.count(), 2);
    }

    void exceptionEscapingADetachedActionIsReported()
    {
        startDetached(failingAction());
        // The retrying check keeps the event loop running, which the sleep in failingAction()
        // needs before it can throw.
        QTRY_COMPARE(QDir(reports.path()).entryList({"crash-*.txt"}).size(), 1);
        QFile report(QDir(reports.path()).filePath(QDir(reports.path()).entryList({"crash-*.txt"}).first()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        QVERIFY(text.contains("kind: exception"));
        QVERIFY(text.contains("kitchen printer offline"));
    }

    void pendingReportsAreUploadedOnce()
    {
        // Relies on the report written by the previous test.
        QVERIFY(!QDir(reports.path()).entryList({"crash-*.txt"}).isEmpty());
        // With an empty address the report has to stay on disk for a later attempt.
        QCoro::waitFor(crash_reporter::uploadPending(QString()));
        QVERIFY(!QDir(reports.path()).entryList({"crash-*.txt"}).isEmpty());

        ScriptedServer server;
        QVERIFY(server.listen());
        // A 500 means the report was not accepted, so its file must survive; the 204 below is what
        // allows it to be deleted.
        server.enqueue(ScriptedResponse::empty(500));
        QCoro::waitFor(crash_reporter::uploadPending(server.baseUrl() + "/reports"));
        QCOMPARE(QDir(reports.path()).entryList({"crash-*.txt"}).size(), 1);

        server.enqueue(ScriptedResponse::empty(204));
        QCoro::waitFor(crash_reporter::uploadPending(server.baseUrl() + "/reports"));
        QVERIFY(QDir(reports.path()).entryList({"crash-*.txt"}).isEmpty());
        // One report, two requests: the refused upload and the one that went through.
        QCOMPARE(server.requests().size(), 2);
        const auto body = server.requests().last().json();
        QVERIFY(body && body->contains("report"));
        // The upload must go out without the session's credentials.
        QVERIFY(!server.requests().last().hasHeader("Authorization"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
