#pragma once
// The sheets the takeaway screens open for the cart's order (QML: `TakeawaySheets.linkCustomer()`).
#include <QCoroQmlTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class TakeawaySheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TakeawaySheets(QObject *parent = nullptr);

    // The customer search-and-link sheet for the cart's order, in the shared bottom sheet; a
    // stand-in while the build has no such sheet.
    Q_INVOKABLE QCoro::QmlTask linkCustomer();
};
