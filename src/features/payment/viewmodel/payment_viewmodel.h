#pragma once
// Payment of an order: payment types, amounts, card-terminal payments.
#include "core/init/di/store.h"
#include "core/models/initial_data/initial_data_entries.h"

#include <vector>

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class PaymentViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_VALUE_STATE(std::vector<PaymentTypeModel>, paymentMethods)
    PELLORY_STATE(bool, paymentFinished, false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit PaymentViewModel(QObject *parent);
    static PaymentViewModel *create(QQmlEngine *, QJSEngine *);
};
