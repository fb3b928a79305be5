#pragma once
// The catalogue: every category with its products, loaded at once.
#include "core/init/di/store.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class ProductCategoryViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML takes the registry\'s instance through create().
    explicit ProductCategoryViewModel(QObject *parent);
    static ProductCategoryViewModel *create(QQmlEngine *, QJSEngine *);
};
