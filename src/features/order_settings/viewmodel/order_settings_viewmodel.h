#pragma once
// The actions on an open order: customers, discount, move, merge, split.
#include "core/init/di/store.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class OrderSettingsViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(QString, type, QStringLiteral("main"))
    PELLORY_STATE(int, persons, 0)
    PELLORY_STATE(bool, isServiceRequestLoading, false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit OrderSettingsViewModel(QObject *parent);
    static OrderSettingsViewModel *create(QQmlEngine *, QJSEngine *);

    // Changes nothing; the order-actions page always shows its main panel.
    Q_INVOKABLE void setType(const QString &type);
};
