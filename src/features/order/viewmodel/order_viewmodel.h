#pragma once
// Order taking: the local order of each table, the takeaway cart, on-hold orders.
#include "core/init/di/store.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class OrderViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML takes the registry\'s instance through create().
    explicit OrderViewModel(QObject *parent);
    static OrderViewModel *create(QQmlEngine *, QJSEngine *);
};
