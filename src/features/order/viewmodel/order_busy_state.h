#pragma once
// The order page's busy flags. The dine-in order and the takeaway cart raise and lower the same
// three flags (the screens show one spinner for either), so both stores write them here; the
// order store shows them as its own properties.
#include "core/init/di/store.h"

#include <QObject>

class OrderBusy : public QObject {
    Q_OBJECT
    PELLORY_STATE(bool, isLoading, false)
    PELLORY_STATE(bool, isCalculating, false)
    PELLORY_STATE(bool, loadingOrder, false)

public:
    explicit OrderBusy(QObject *parent = nullptr) : QObject(parent) {}
};
