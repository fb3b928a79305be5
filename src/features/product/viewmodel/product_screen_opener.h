#pragma once
// The product screen's SAVE: the configured line goes to the order store, which puts it on the
// table in the dine-in service and in the takeaway cart in every other mode (add_target_rules.h).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ProductScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProductScreen(QObject *parent = nullptr);

    // `mode` "edit" replaces the line opened for editing, anything else adds a new line; the
    // desktop body (`mobileBody` false) only ever adds. Not awaited: the screen closes at once.
    Q_INVOKABLE void save(const QString &mode, bool mobileBody) const;
};
