/*
 * Checks how the app's records are read from JSON and written back. A read yields an optional that
 * is empty when a value has the wrong type; otherwise the tests look at its fields or at its
 * written form. Written records are compared byte for byte, which pins the key order, the choice
 * between null, an empty value and no key at all, and the unescaped Greek text. The cases share no
 * state and can run in any order; two small helpers turn literals into parsed JSON and written
 * records into bytes.
 */
#include "core/helpers/json.h"
#include "core/models/app/app_settings_model.h"
#include "core/models/app/language_list_model.h"
#include "core/models/app/preferences_model.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/nav/nav_model.h"
#include "core/models/text_model.h"
#include "core/models/user/access_rights_model.h"
#include "core/models/user/auth_model.h"
#include "core/models/user/capabilities_model.h"
#include "core/models/user/user_model.h"

#include <QTest>

namespace {
Json parse(const char *text) { return Json::parse(text); }
QByteArray dump(const Json &value) { return json::dump(value); }
} // namespace

class TestBaseRecords : public QObject {
    Q_OBJECT

private slots:
    void textModelFromEmptyObject()
    {
        const auto text = TextModel::fromJson(Json::object());
        QVERIFY(text);
        QVERIFY(*text == TextModel{});
        // Id and Language are written as null when unset, while the texts come out as empty
        // strings. All nine keys appear even though none was read.
        QCOMPARE(dump(text->toJson()),
                 QByteArray(R"({"Id":null,"Language":null,"Text":"","Abbreviation":"","ShortDescription":"",)"
                            R"("LongDescription":"","Title":"","Allergens":"","MayContain":""})"));
    }

    void textModelWithLanguageAndText()
    {
        // Unused does not disturb the read, and it is gone from the output: reading and then
        // writing drops what the record does not know.
        const auto text = TextModel::fromJson(parse(R"({"Text":"Καφές","Language":2,"Unused":[1,{"x":2}]})"));
        QVERIFY(text);
        QCOMPARE(text->language, 2);
        QCOMPARE(text->text, QStringLiteral("Καφές"));
        QCOMPARE(dump(text->toJson()),
                 QByteArray(R"({"Id":null,"Language":2,"Text":"Καφές","Abbreviation":"","ShortDescription":"",)"
                            R"("LongDescription":"","Title":"","Allergens":"","MayContain":""})"));
    }

    // A value of the wrong JSON type under a key the record reads fails the whole read; keys the
    // record does not read are never looked at.
    void malformedValuesFailTheRead_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");

        QTest::newRow("text: number under Text") << "text" << QByteArray(R"({"Text":5})") << false;
        QTest::newRow("text: text under Language") << "text" << QByteArray(R"({"Language":"2"})") << false;
        // 2.0 has the value of a whole number but is a real in JSON, and the read does not convert
        // it.
        QTest::newRow("text: real under Language") << "text" << QByteArray(R"({"Language":2.0})") << false;
        // Null under a key counts as absent; null as a list element, in the Currency row below,
        // fails the read.
        QTest::newRow("text: null is absent") << "text" << QByteArray(R"({"Text":null,"Language":null})") << true;
        QTest::newRow("text: not an object") << "text" << QByteArray(R"(["Text"])") << false;
        QTest::newRow("text: unknown key of any type") << "text" << QByteArray(R"({"Other":{"deep":[true]}})") << true;
        QTest::newRow("preferences: integer width") << "preferences" << QByteArray(R"({"itemSize":90})") << true;
        QTest::newRow("preferences: text width") << "preferences" << QByteArray(R"({"itemSize":"90"})") << false;
        QTest::newRow("preferences: number flag") << "preferences" << QByteArray(R"({"productIsBold":1})") << false;
        QTest::newRow("settings: text flag") << "settings" << QByteArray(R"({"autoAdd":"true"})") << false;
        QTest::newRow("capabilities: flags") << "capabilities" << QByteArray(R"({"EndOfShift":true})") << true;
        QTest::newRow("capabilities: text flag") << "capabilities" << QByteArray(R"({"CashierDeposit":"1"})") << false;
        QTest::newRow("initial: list of texts with a number") << "initial" << QByteArray(R"({"Settings":["a",1]})") << false;
        QTest::newRow("initial: object for a list") << "initial" << QByteArray(R"({"Languages":{}})") << false;
        // An error in one entry is passed upwards: the bad flag fails the payment type, and with
        // it the whole InitialDataModel.
        QTest::newRow("initial: malformed nested entry")
            << "initial" << QByteArray(R"({"PaymentType":[{"Id":"1","IsCreditCard":"no"}]})") << false;
        QTest::newRow("initial: null element in a list") << "initial" << QByteArray(R"({"Currency":[null]})") << false;
        QTest::newRow("initial: deep malformed text")
            << "initial" << QByteArray(R"({"BranchSettings":[{"Settings":[{"PossibleValues":[1]}]}]})") << false;
        // 99999999999 is valid JSON but lies above 2147483647, the largest 32-bit int; the read
        // fails instead of wrapping to another number.
        QTest::newRow("initial: integer overflow")
            << "initial" << QByteArray(R"({"PlateOrders":[{"Value":99999999999}]})") << false;
    }

    void malformedValuesFailTheRead()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        const Json value = Json::parse(json.constData());
        bool read = false;
        // The last else takes whatever name is not tested for, so a mistyped record name in a row
        // would be read as an InitialDataModel.
        if (record == QLatin1String("text"))
            read = TextModel::fromJson(value).has_value();
        else if (record == QLatin1String("preferences"))
            read = PreferencesModel::fromJson(value).has_value();
        else if (record == QLatin1String("settings"))
            read = AppSettingsModel::fromJson(value).has_value();
        else if (record == QLatin1String("capabilities"))
            read = CapabilitiesModel::fromJson(value).has_value();
        else
            read = InitialDataModel::fromJson(value).has_value();
        QCOMPARE(read, reads);
    }

    void absentListsStayAbsent()
    {
        // An empty list and an absent one must stay apart: OrderTypes is set and holds nothing,
        // while Settings is not set.
        const auto data = InitialDataModel::fromJson(parse(R"({"OrderTypes":[],"Languages":[{"Key":"EL","Value":2}]})"));
        QVERIFY(data);
        QVERIFY(data->orderTypes && data->orderTypes->empty());
        QVERIFY(!data->settings);
        QVERIFY(!data->plateOrders);
        // Absent Settings comes out as null, whereas PlateOrders, equally absent, gives no key at
        // all. The keys follow the record's own order: Languages is first although the input began
        // with OrderTypes.
        QCOMPARE(dump(data->toJson()),
                 QByteArray(R"({"Languages":[{"Key":"EL","Value":2}],"Settings":null,"SettingCategories":null,)"
                            R"("SettingType":null,"OrderTypes":[]})"));
    }

    void paymentTypeFlagsDefaultToFalse()
    {
        const auto type = PaymentTypeModel::fromJson(parse(R"({"Id":"7","Text":[{"Language":1,"Text":"Cash"}]})"));
        QVERIFY(type);
        QCOMPARE(type->isCreditCard, false);
        QCOMPARE(type->allowChange, false);
        // An absent IsCreditCard becomes false, but an absent IsDefault stays null. The nested
        // Text entry is written with just Language and Text, not with the nine keys that TextModel
        // writes.
        QCOMPARE(dump(type->toJson()),
                 QByteArray(R"({"Id":"7","Key":null,"Value":null,"Text":[{"Language":1,"Text":"Cash"}],"IsDefault":null,)"
                            R"("SortOrder":null,"DefaultOrderTypeId":null,"IsCreditCard":false,"AllowChange":false})"));
    }

    void orderTypeWritesPaymentTypeOnlyWhenSet()
    {
        const auto with = OrderTypesModel::fromJson(parse(R"({"Id":"1","Value":2,"DefaultPaymentTypeId":"9"})"));
        QVERIFY(with);
        QCOMPARE(dump(with->toJson()), QByteArray(R"({"Id":"1","Value":2,"DefaultPaymentTypeId":"9"})"));
        QVERIFY(OrderTypesModel::fromJson(with->toJson()) == with);

        const auto without = OrderTypesModel::fromJson(parse(R"({"Id":"1"})"));
        // Two unset fields, two outcomes: Value is written as null and DefaultPaymentTypeId is
        // left out.
        QCOMPARE(dump(without->toJson()), QByteArray(R"({"Id":"1","Value":null})"));
    }

    void settingLookups()
    {
        // Language stands under both categories in different case, so a lookup must respect the
        // category and ignore the case of the key: User with "language" gives 2, not the 1 from
        // General.
        const auto data = InitialDataModel::fromJson(parse(R"({"BranchSettings":[
            {"SettingCategory":"General","Settings":[{"Key":"Language","Value":"1"}]},
            {"SettingCategory":"User","Settings":[{"Key":"TimeLimitForManualCardPayment","Value":"45"},
                                                  {"Key":"LANGUAGE","Value":"2"}]}]})"));
        QVERIFY(data);
        QCOMPARE(data->settingValue("User", "timelimitformanualcardpayment"), QStringLiteral("45"));
        QCOMPARE(data->settingValue("User", "language"), QStringLiteral("2"));
        QVERIFY(!data->settingValue("User", "missing"));
        // The lookup ignores case, but the key is written back as it was read. Index 1 is the User
        // category and index 0 its first setting.
        QCOMPARE((*data->branchSettings)[1].toJson()["Settings"][0].dump(),
                 std::string(R"({"Key":"TimeLimitForManualCardPayment","Value":"45","IsEditable":null,)"
                             R"("SettingCategory":null,"SettingType":null,"AllowNullValue":null,"PossibleValues":null})"));
    }

    void userRecords()
    {
        const auto rights = AccessRightsModel::fromJson(parse(R"({"HasRight":true})"));
        QVERIFY(rights && rights->hasRight == true && !rights->token);
        QCOMPARE(dump(rights->toJson()), QByteArray(R"({"HasRight":true,"Token":null})"));

        const auto user = UserModel::fromJson(parse(R"({"Id":"u1","Name":"ignored"})"));
        QCOMPARE(dump(user->toJson()), QByteArray(R"({"Id":"u1"})"));

        AuthModel auth;
        auth.accessToken = QStringLiteral("t");
        auth.branchName = QStringLiteral("Centre");
        auth.userRights = {QStringLiteral("ShowRevenueByUser")};
        // The unset FullName is null, but the unfilled UserSettings is an empty list. branchName
        // is the one key here that starts in lower case, and the comparison holds it to that
        // spelling.
        QCOMPARE(dump(auth.toJson()),
                 QByteArray(R"({"FullName":null,"branchName":"Centre","AccessToken":"t","UserSettings":[],"UserRights":["ShowRevenueByUser"]})"));
    }

    void localRecordsWriteTheirKeys()
    {
        // The values go in by position, so swapping two fields of one type in the struct would
        // still compile and put them under each other's keys.
        LanguageListModel lang{QStringLiteral("2"), QStringLiteral("el"), std::nullopt, std::nullopt};
        QCOMPARE(dump(lang.toJson()), QByteArray(R"({"id":"2","code":"el","name":null,"label":null})"));

        // Initialised in the order id, title, icon, children, navType, but written with children
        // before icon. The child has a navType and no children, the parent the reverse.
        NavModel tools{9, QStringLiteral("Tools"), QStringLiteral("build"),
                       std::vector<NavModel>{{12, QStringLiteral("End of shift"), QStringLiteral("logout"), std::nullopt,
                                              QStringLiteral("endOfShift")}},
                       std::nullopt};
        QCOMPARE(dump(tools.toJson()),
                 QByteArray(R"({"id":9,"title":"Tools","children":[{"id":12,"title":"End of shift","children":null,)"
                            R"("icon":"logout","navType":"endOfShift"}],"icon":"build","navType":null})"));
    }
};

QTEST_GUILESS_MAIN(TestBaseRecords)
#include "tst_base_records.moc"
