/*
 * Evaluates JavaScript expressions against C++ table and order records to check what QML code gets
 * from them. initTestCase builds a small QML object whose function runs eval with the record bound
 * to r, and evaluate calls it and hands back the result as a QVariant. One test starts from a
 * record filled in C++, the other from one read out of JSON. Both depend on the object that
 * initTestCase created.
 */
#include "core/helpers/json.h"
#include "core/models/tables/table_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// What views see of a record: absent values are `undefined`, nested records and lists are
// reachable, values keep their types.
class TestRecordGadgets : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    // Declared after the engine so that it is destroyed before it; the object must not outlive the
    // engine it was created in.
    std::unique_ptr<QObject> probe;

    // Evaluates `expression` with the record bound to `r`, inside the Pellory module.
    QVariant evaluate(const QVariant &record, const QString &expression)
    {
        QVariant result;
        // Functions declared in QML without types take and return QVariant, so the arguments must
        // be passed as exactly that type or the call is not found.
        const bool called = QMetaObject::invokeMethod(probe.get(), "evaluate", Q_RETURN_ARG(QVariant, result),
                                                      Q_ARG(QVariant, record), Q_ARG(QVariant, expression));
        // A failed call gives a text of its own, so it cannot pass for an expression that came out
        // undefined.
        return called ? result : QVariant(QStringLiteral("not called"));
    }

private slots:
    void initTestCase()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Pellory\nQtObject {\n"
                          "    function evaluate(r, expression) { return eval(expression) }\n"
                          "}\n",
                          QUrl());
        probe.reset(component.create());
        // create() returns null when the QML does not compile, for instance when the Pellory
        // module cannot be imported; the component's error text then says why.
        QVERIFY2(probe, qPrintable(component.errorString()));
    }

    void absentValuesAreUndefined()
    {
        OrderModel order;
        order.orderStatus = 1;
        OrderProductModel line;
        line.productId = QStringLiteral("p1");
        order.orderProducts = std::vector{line};
        const QVariant value = QVariant::fromValue(order);

        QCOMPARE(evaluate(value, "r.comments === undefined && r.totalPrice === undefined && r.customer === undefined"),
                 QVariant(true));
        QCOMPARE(evaluate(value, "r.orderStatus"), QVariant(1));
        QCOMPARE(evaluate(value, "r.orderProducts.length"), QVariant(1));
        QCOMPARE(evaluate(value, "r.orderProducts[0].productId"), QVariant(QStringLiteral("p1")));
        QCOMPARE(evaluate(value, "r.orderProducts[0].tagText === undefined"), QVariant(true));
    }

    void readRecordsShowTheirValues()
    {
        const auto table = TableModel::fromJson(Json::parse(R"({"TableStatus":1,"Text":[{"Language":2,"Text":"Τ1"}],
            "DTStampOrderCreated":"2025-03-05T14:07:00","DineInOrder":{"Comments":"","DineInData":{"TableId":"t1"}}})"));
        QVERIFY(table);
        const QVariant value = QVariant::fromValue(*table);
        QCOMPARE(evaluate(value, "r.isFree && r.tempText === undefined"), QVariant(true));
        QCOMPARE(evaluate(value, "r.text[0].text"), QVariant(QStringLiteral("Τ1")));
        // The && yields its right operand when the left holds, so 7 proves both that the value is
        // a Date and that 14:07 kept its minutes. Otherwise the result would be false.
        QCOMPARE(evaluate(value, "r.dtStampOrderCreated instanceof Date && r.dtStampOrderCreated.getMinutes()"), QVariant(7));
        // An empty comment stays an empty text, and the total price that this JSON does not give
        // reads as 0, whereas the order built in C++ above shows undefined.
        QCOMPARE(evaluate(value, "r.dineInOrder.comments === '' && r.dineInOrder.totalPrice === 0"), QVariant(true));
        QCOMPARE(evaluate(value, "r.dineInOrder.dineInData.tableId"), QVariant(QStringLiteral("t1")));
    }
};

QTEST_GUILESS_MAIN(TestRecordGadgets)
#include "tst_record_gadgets.moc"
