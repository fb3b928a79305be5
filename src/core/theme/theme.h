#pragma once
// The active colour scheme for QML: `Theme.primary`, `Theme.surface`, ... follow the app's
// dark-theme flag (connected where the stores are built), and `Theme.buttonStyle(color, options)` gives the filled-button look.
#include "core/theme/theme_data.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

#define PELLORY_THEME_ROLE_PROPERTY(role, light, darkValue)                   \
    Q_PROPERTY(QColor role READ role NOTIFY schemeChanged)                     \
public:                                                                        \
    QColor role() const { return scheme().role; }                              \
                                                                               \
private:

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY schemeChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    PELLORY_COLOR_ROLES(PELLORY_THEME_ROLE_PROPERTY)

public:
    static Theme *create(QQmlEngine *, QJSEngine *);
    static Theme &instance();

    bool isDark() const { return m_dark; }
    QString fontFamily() const { return themeFontFamily; }
    const ColorScheme &scheme() const { return colorScheme(m_dark); }

    // options: borderColor, isOutlined, isLarge, isSmall, isWide, pad (a number or
    // {left, top, right, bottom}). Gives background, borderColor, borderWidth, radius and the
    // four paddings.
    Q_INVOKABLE QVariantMap buttonStyle(const QColor &background, const QVariantMap &options = {}) const;

    // The text and icon colour that reads best on `fill` (dark ink or white), for fills that are
    // not one of the scheme's roles with an on-colour of its own (status colours, tiles, cards).
    Q_INVOKABLE QColor contentColorOn(const QColor &fill) const;

    // Light or dark scheme; the composition root keeps this in step with the app's theme flag.
    void setDark(bool dark);

Q_SIGNALS:
    void schemeChanged();

private:
    explicit Theme(QObject *parent);

    bool m_dark = false;
};

#undef PELLORY_THEME_ROLE_PROPERTY
