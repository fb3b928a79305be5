// The text pool of a read: every text comes out as QString::fromUtf8 makes it, a short text met
// again is held and then handed out as one QString, and a read through the pool gives the records
// a read without it gives.
#include "core/helpers/json_document.h"
#include "core/helpers/text_pool.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/network/response_readers.h"

#include <QTest>

#include <string>
#include <vector>

class TstTextPool : public QObject {
    Q_OBJECT

private slots:
    void textsComeOutAsUtf8Decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("ascii") << QByteArray("FFAA00");
        QTest::newRow("greek") << QByteArray("Χωριάτικη σαλάτα");
        QTest::newRow("four-byte") << QByteArray("tea \xF0\x9F\x8D\xB5");
        QTest::newRow("malformed byte") << QByteArray("caf\xE9 au lait");
        QTest::newRow("cut sequence") << QByteArray("\xCE");
        QTest::newRow("inner nul") << QByteArray("a\0b", 3);
        QTest::newRow("longest pooled") << QByteArray(qsizetype(json::TextPool::pooledLength), 'x');
        QTest::newRow("longer, greek") << QByteArray("Ελληνικός καφές, διπλός, με λίγη ζάχαρη και κανέλα στο πλάι");
    }
    void textsComeOutAsUtf8Decodes()
    {
        QFETCH(QByteArray, bytes);
        const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
        const QString expected = QString::fromUtf8(bytes);
        json::TextPool pool;
        QCOMPARE(json::TextPool::make(view), expected);
        QCOMPARE(json::TextPool::make(view).isNull(), expected.isNull());
        QCOMPARE(pool.text(view), expected);
        // Looked up again: the same text.
        QCOMPARE(pool.text(view), expected);
        QCOMPARE(pool.text(view).isNull(), expected.isNull());
    }

    // A text met once is only noted; met again it is held, and from then on handed out as the
    // string made then.
    void repeatedShortTextsShareOneString()
    {
        // Copies of each text, so that equal texts are found by content, not by address.
        const std::string first = "category-7-4f1c2a9e";
        const std::string second = first, third = first;
        const std::string other = "category-8-4f1c2a9e", otherAgain = other;
        const std::string longText(json::TextPool::pooledLength + 1, 'd');
        const std::string longAgain = longText, longThird = longText;
        json::TextPool pool;
        pool.text(first);
        const QString held = pool.text(second);
        QCOMPARE(pool.text(third).constData(), held.constData());
        pool.text(other);
        QVERIFY(pool.text(otherAgain).constData() != held.constData());
        QCOMPARE(pool.text(first).constData(), held.constData());
        // Longer texts seldom repeat: made anew each time.
        pool.text(longText);
        QVERIFY(pool.text(longAgain).constData() != pool.text(longThird).constData());
        QCOMPARE(pool.text(longAgain), QString::fromStdString(longText));
    }

    // More distinct texts than the pool holds: each comes out right, those met again while held
    // are shared, and one pushed out meanwhile is made anew.
    void manyTextsComeOutRight()
    {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < 4 * json::TextPool::capacity; ++i)
            keys.push_back("Προϊόν " + std::to_string(i));
        json::TextPool pool;
        for (const auto &key : keys) {
            const std::string copy = key;
            QCOMPARE(pool.text(key), QString::fromStdString(key));
            const QString held = pool.text(copy);
            QCOMPARE(held, QString::fromStdString(key));
            QCOMPARE(pool.text(key).constData(), held.constData());
        }
        for (const auto &key : keys)
            QCOMPARE(pool.text(key), QString::fromStdString(key));
    }

    // The response readers read through a pool: the records are those read without one, and a
    // text repeated across them is one string.
    void aPooledReadSharesTheAnswersRepeats()
    {
        const QByteArray body = R"([{"Id":"c-1","Color":"FF5722","Text":[{"Language":1,"Text":"Καφέδες"}],
            "Products":[{"Id":"p-1","ProductCategoryId":"c-1","Color":"FF5722","Sizes":[{"ProductSizeId":"s-1","Price":2.5}]},
                        {"Id":"p-2","ProductCategoryId":"c-1","Color":"FF5722","Sizes":[{"ProductSizeId":"s-2","Price":3}]}]}])";
        ClientResponseModel answer;
        answer.data.emplace();
        answer.data->statusCode = 200;
        answer.data->document = json::Document::parse(body);
        QVERIFY(answer.data->document);

        const auto pooled = response::readBodyList<ProductCategoryModel>(answer);
        const auto plain = record::readList<ProductCategoryModel>(answer.document()->root());
        QVERIFY(pooled && plain);
        QCOMPARE(*pooled, *plain);

        const auto &products = *pooled->front().products;
        QCOMPARE(products.size(), std::size_t(2));
        QCOMPARE(*products[0].productCategoryId, QStringLiteral("c-1"));
        // Met first as the category's own, then in each product: the products share one string.
        QCOMPARE(products[0].productCategoryId->constData(), products[1].productCategoryId->constData());
        QCOMPARE(products[0].color->constData(), products[1].color->constData());
    }
};

QTEST_GUILESS_MAIN(TstTextPool)
#include "tst_text_pool.moc"
