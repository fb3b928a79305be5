/*
 * Checks that an Either reports and returns just the side it was made with, and that reading the
 * other side throws std::logic_error.
 */
#include "core/helpers/either.h"

#include <QString>
#include <QTest>

class TestEither : public QObject {
    Q_OBJECT

private slots:
    void eitherReadsOnlyTheSideItHolds()
    {
        // Both types are spelled out, since the argument reveals only one.
        const auto left = makeLeft<int, QString>(7);
        const auto right = makeRight<int, QString>(QStringLiteral("400"));
        QVERIFY(isLeft(left) && !isRight(left));
        QVERIFY(isRight(right) && !isLeft(right));
        QCOMPARE(asLeft(left), 7);
        QCOMPARE(asRight(right), QStringLiteral("400"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, asRight(left));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, asLeft(right));
    }
};

QTEST_GUILESS_MAIN(TestEither)
#include "tst_either.moc"
