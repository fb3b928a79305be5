#pragma once
// The items of the top navigation. Their titles are read from the current language at each call,
// so a language switch shows at the next call; QML reads them through `NavConstants.topNav`, which
// notifies on every switch.
#include "core/models/nav/nav_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace nav_constants {

// 1 "Takeaway", 0 "Dine in", 6 receipts and 9 tools (children 12, 16, 17 and 18 with their tool
// kinds). The ids 1, 0 and 6 are pages of the main screen; 9 only groups the tools.
std::vector<NavModel> topNav();

} // namespace nav_constants

class NavConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList topNav READ topNav NOTIFY topNavChanged)

public:
    static NavConstants &instance();
    static NavConstants *create(QQmlEngine *, QJSEngine *);

    // navModel values, built anew at each read.
    QVariantList topNav() const;

Q_SIGNALS:
    void topNavChanged();

private:
    explicit NavConstants(QObject *parent);
};
