// What a failed call means: whether the back end may have acted on it, and what the user is told,
// in the user's language and never in Qt's or the back end's own words.
#include "core/localization/lang.h"
#include "core/network/wire_failure.h"

#include <QTest>

// Responses are built by hand here, so no server or network takes part.
class TestWireFailure : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, so a row that loads Greek or Spanish cannot
    // leave its language to the next one.
    void init() { Lang::load(LangLocale{QStringLiteral("en")}); }

    void whatBecameOfTheCall_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("status");  // -1: no status (no address)
        // The kind travels as an int, a type the test table can store without registering the
        // enum; the test casts on the way back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("notApplied");
        QTest::addColumn<bool>("unknown");
        using K = wire_failure::Kind;
        QTest::newRow("no address") << "no api" << -1 << int(K::notConnected) << true << false;
        // This row, the time-out and the closed connection share status 0, so the error text alone
        // has to tell them apart.
        QTest::newRow("refused connection") << transport_error::notConnected << 0 << int(K::notConnected) << true << false;
        // HTTP statuses have three digits, so 10022 must not pass for an answer of the back end.
        QTest::newRow("unknown host") << "Failed host lookup. Connection error" << 10022 << int(K::notConnected) << true << false;
        QTest::newRow("time-out") << transport_error::timedOut << 0 << int(K::timedOut) << false << true;
        QTest::newRow("closed connection") << transport_error::connectionLost << 0 << int(K::connectionLost) << false << true;
        // A 4xx is a refusal, so the call was certainly not applied. A 5xx may come after part of
        // the work was done, hence unknown.
        QTest::newRow("400") << "400" << 400 << int(K::answered) << true << false;
        QTest::newRow("401") << "401" << 401 << int(K::sessionEnded) << true << false;
        QTest::newRow("500") << "500" << 500 << int(K::answered) << false << true;
        QTest::newRow("504 of a gateway") << "504" << 504 << int(K::answered) << false << true;
        // Not every 2xx counts as success: this one is still a failed call whose outcome is
        // unknown, unlike the 200 further down.
        QTest::newRow("201") << "201" << 201 << int(K::answered) << false << true;
    }

    void whatBecameOfTheCall()
    {
        QFETCH(QString, error);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(bool, notApplied);
        QFETCH(bool, unknown);
        ClientResponseModel response;
        response.error = error;
        // Only -1 leaves the status unset; 0 is stored as a real value.
        if (status >= 0)
            response.statusCode = status;
        QCOMPARE(int(wire_failure::of(response)), kind);
        QCOMPARE(response.certainlyNotApplied(), notApplied);
        QCOMPARE(response.outcomeUnknown(), unknown);
        // The services that hand on the error text alone tell the same.
        QCOMPARE(wire_failure::outcomeUnknown(error), unknown);
    }

    void aSuccessIsNoFailure()
    {
        ClientResponseModel response;
        response.statusCode = 200;
        QCOMPARE(wire_failure::of(response), wire_failure::Kind::none);
        // Both flags are false for a success, so neither may be read as the opposite of the other.
        QVERIFY(!response.certainlyNotApplied() && !response.outcomeUnknown());
    }

    void toldInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        using K = wire_failure::Kind;
        QTest::newRow("en time-out") << "en" << int(K::timedOut) << "The server did not answer in time. Try again.";
        QTest::newRow("el time-out") << "el" << int(K::timedOut) << "Ο διακομιστής δεν απάντησε εγκαίρως. Δοκιμάστε ξανά.";
        QTest::newRow("es no connection") << "es" << int(K::notConnected)
                                          << "No se puede conectar con el servidor, así que no se ha enviado nada. Compruebe la red e "
                                             "inténtelo de nuevo.";
        QTest::newRow("el closed") << "el" << int(K::connectionLost) << "Η σύνδεση με τον διακομιστή χάθηκε πριν απαντήσει. Δοκιμάστε ξανά.";
        QTest::newRow("en session") << "en" << int(K::sessionEnded)
                                    << "Your session has ended. Enter your PIN to continue; the open table, its unsent products "
                                       "and the takeaway order are kept.";
        // A failed answer is worded by the caller: the back end's code never shows.
        QTest::newRow("en answered") << "en" << int(K::answered) << "caller's text";
    }

    void toldInTheUsersLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // Replaces the English loaded by init(). The caller's text is passed in for every row, but
        // only the answered row expects it back.
        Lang::load(LangLocale{lang});
        QCOMPARE(wire_failure::text(wire_failure::Kind(kind), QStringLiteral("caller's text")), text);
    }
};

QTEST_GUILESS_MAIN(TestWireFailure)
#include "tst_wire_failure.moc"
