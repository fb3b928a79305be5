/*
 * Serves the colour scheme and button look to QML from one shared object. The dark flag is its
 * only state: each colour role reads the scheme that the flag selects, so a single schemeChanged()
 * refreshes the bindings to all of them. Button options arrive as a loose map, are turned into
 * typed options, styled by the free function and handed back as a map.
 */
#include "core/theme/theme.h"

#include "core/theme/button_styles.h"
#include "core/theme/contrast.h"

#include <QJSEngine>

Theme::Theme(QObject *parent) : QObject(parent) {}

Theme &Theme::instance()
{
    static Theme *theme = new Theme(nullptr);
    return *theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = &instance();
    // The engine must not delete an object that C++ reaches through instance().
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT schemeChanged();
}

QVariantMap Theme::buttonStyle(const QColor &background, const QVariantMap &options) const
{
    ButtonStyleOptions o;
    if (options.contains(QStringLiteral("borderColor")))
        o.borderColor = options.value(QStringLiteral("borderColor")).value<QColor>();
    o.isOutlined = options.value(QStringLiteral("isOutlined")).toBool();
    o.isLarge = options.value(QStringLiteral("isLarge")).toBool();
    o.isSmall = options.value(QStringLiteral("isSmall")).toBool();
    o.isWide = options.value(QStringLiteral("isWide")).toBool();
    if (options.contains(QStringLiteral("pad"))) {
        const QVariant pad = options.value(QStringLiteral("pad"));
        // A map gives each side by name, a missing one being 0; a number such as 8 sets all four
        // sides to 8.
        if (pad.canConvert<QVariantMap>() && pad.metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap p = pad.toMap();
            o.pad = QMarginsF(p.value("left").toReal(), p.value("top").toReal(), p.value("right").toReal(), p.value("bottom").toReal());
        } else {
            const qreal all = pad.toReal();
            o.pad = QMarginsF(all, all, all, all);
        }
    }
    // The leading :: picks the free function, as the plain name would find this method.
    const ButtonStyle style = ::buttonStyle(background, o);
    return {
        {QStringLiteral("background"), style.background},
        {QStringLiteral("borderColor"), style.borderColor},
        {QStringLiteral("borderWidth"), style.borderWidth},
        {QStringLiteral("radius"), style.radius},
        {QStringLiteral("leftPadding"), style.padding.left()},
        {QStringLiteral("topPadding"), style.padding.top()},
        {QStringLiteral("rightPadding"), style.padding.right()},
        {QStringLiteral("bottomPadding"), style.padding.bottom()},
    };
}

QColor Theme::contentColorOn(const QColor &fill) const { return contrast::contentColorOn(fill); }
