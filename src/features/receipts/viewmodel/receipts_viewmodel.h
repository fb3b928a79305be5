#pragma once
// The day's receipts with their filters and details.
#include "core/init/di/store.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class ReceiptsViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(QList<int>, selectedOrderOrigins, QList<int>())
    PELLORY_STATE(QList<int>, selectedReceiptTypes, QList<int>())
    PELLORY_STATE(QStringList, selectedPaymentTypes, QStringList())

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ReceiptsViewModel(QObject *parent);
    static ReceiptsViewModel *create(QQmlEngine *, QJSEngine *);
};
