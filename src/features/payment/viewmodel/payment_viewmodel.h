#pragma once
// Payment of an order: payment types, amounts, card-terminal payments.
#include "core/init/di/store.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class PaymentViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML takes the registry\'s instance through create().
    explicit PaymentViewModel(QObject *parent);
    static PaymentViewModel *create(QQmlEngine *, QJSEngine *);
};
