#pragma once
// The table plan: table categories, their tables and the selected table.
#include "core/init/di/store.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class TableCategoryViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML takes the registry\'s instance through create().
    explicit TableCategoryViewModel(QObject *parent);
    static TableCategoryViewModel *create(QQmlEngine *, QJSEngine *);
};
