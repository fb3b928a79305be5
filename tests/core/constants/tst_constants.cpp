/*
 * Checks that the receipt types keep their keys, values and permissions when the language changes
 * while their texts follow it, that enum values print with their type's name, and that the
 * application constants are one shared object. The receipt test loads a language before each
 * request for the list, because the texts are those of the language current at the call. That
 * language is shared by the whole process and the test leaves it on Greek, so the cleanup after
 * the last test loads English again.
 */
#include "core/constants/app_constants.h"
#include "core/constants/auth_enums.h"
#include "core/constants/card_payment_enum.h"
#include "core/constants/receipt_types.h"
#include "core/localization/lang.h"

#include <QTest>

class TestConstants : public QObject {
    Q_OBJECT

    struct Rule {
        QString key;
        int value;
        bool allowCancel;
        bool allowTransform;
        bool operator==(const Rule &) const = default;
    };

    // Drops the translated text, so that lists made under different languages can compare equal;
    // the comparison still covers the number of rows and their order.
    static QList<Rule> rulesOf(const std::vector<ReceiptTypeModel> &types)
    {
        QList<Rule> rules;
        for (const auto &type : types)
            rules.append({type.key, type.value, type.allowCancel, type.allowTransform});
        return rules;
    }

private slots:
    void cleanupTestCase() { Lang::load({QStringLiteral("en")}); }

    void receiptTypesFollowTheLanguageAtEachCall()
    {
        Lang::load({QStringLiteral("en")});
        const auto english = receipt_types::getReceiptTypes();
        // Each value equals its row's position, from 0 for DP to 9 for DAP, so english[1] below is
        // ALP.
        const QList<Rule> rules{{"DP", 0, false, false},  {"ALP", 1, true, true},    {"EAS", 2, false, false},
                                {"TIM", 3, true, false},  {"ATI", 4, false, false},  {"AAY", 5, true, false},
                                {"ASA", 6, false, false}, {"AEP", 7, false, false},  {"PTI", 8, false, false},
                                {"DAP", 9, false, false}};
        QVERIFY(rulesOf(english) == rules);
        QCOMPARE(english[0].text, QStringLiteral("Order Slip"));
        QCOMPARE(english[1].text, QStringLiteral("Retail Receipt"));
        QCOMPARE(english[9].text, QStringLiteral("Dispatch Note"));

        Lang::load({QStringLiteral("el")});
        const auto greek = receipt_types::getReceiptTypes();
        QVERIFY(rulesOf(greek) == rules);
        QCOMPARE(greek[1].text, Lang::current().receipt_type_alp());
        // Both lists matched the same ten rules above, so one index fits both; english is a copy
        // made before the switch and still holds the English texts.
        for (std::size_t i = 0; i < greek.size(); ++i)
            QVERIFY2(greek[i].text != english[i].text, qPrintable(greek[i].key));
    }

    void enumerationTexts()
    {
        QCOMPARE(enumText(AuthSteps::apiUrl), QStringLiteral("AuthSteps.apiUrl"));
        QCOMPARE(enumText(AuthSteps::setApiUrl), QStringLiteral("AuthSteps.setApiUrl"));
        QCOMPARE(enumText(AuthMessages::loginWrongPin), QStringLiteral("AuthMessages.loginWrongPin"));
        QCOMPARE(enumText(CardPaymentEnum::pending), QStringLiteral("CardPaymentEnum.pending"));
        QCOMPARE(enumText(CardPaymentEnum::payManually), QStringLiteral("CardPaymentEnum.payManually"));
        QCOMPARE(enumText(CardPaymentEnum::cancelled), QStringLiteral("CardPaymentEnum.cancelled"));
    }

    void appName()
    {
        QCOMPARE(AppConstants::instance().appName(), QStringLiteral("Pellory v3"));
        // Compares addresses rather than contents: two calls must return the same object.
        QCOMPARE(&AppConstants::instance(), &AppConstants::instance());
    }
};

QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
