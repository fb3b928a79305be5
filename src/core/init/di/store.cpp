/*
 * Turns a store's meta-object into diagnostic text and keeps the list of its running actions.
 * toString reads each stored property as a QVariant, and valueText picks the printed form by type,
 * calling itself for the items of a list. An ActionRun puts its name on the store's list when
 * built and takes it off when destroyed, so its lifetime marks the action's.
 */
#include "core/init/di/store.h"

#include "core/helpers/logger.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSequentialIterable>

namespace {

QString numberText(double value)
{
    // Reals print with a fraction, as 300.0.
    QString text = QString::number(value, 'g', 17);
    // With 17 digits a double reads back exactly, at the price of 0.1 printing as
    // 0.10000000000000001. 300 comes out as "300" and gets ".0"; 1e+20, inf and nan stay as they
    // are, since a suffix would spoil them.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

QString valueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    const QMetaType type = value.metaType();
    if (type.flags() & QMetaType::IsEnumeration) {
        if (const QMetaObject *scope = type.metaObject()) {
            const QByteArray typeName = type.name();
            // Cuts the scope off: "Order::Mode" becomes "Mode", the name the enclosing meta-object
            // lists the enum under. Without a ':' lastIndexOf gives -1 and the whole name stays.
            const QByteArray enumName = typeName.mid(typeName.lastIndexOf(':') + 1);
            const QMetaEnum metaEnum = scope->enumerator(scope->indexOfEnumerator(enumName.constData()));
            if (metaEnum.isValid())
                return QString::fromLatin1(enumName) + u'.' + QString::fromLatin1(metaEnum.valueToKey(value.toInt()));
        }
        return QString::number(value.toInt());
    }
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QString:
        return value.toString();
    default:
        break;
    }
    if (type.flags() & QMetaType::IsGadget)
        return QString::fromLatin1(type.name());
    if (value.canConvert<QVariantList>() && type.id() != QMetaType::QString) {
        QStringList items;
        const QSequentialIterable iterable = value.value<QSequentialIterable>();
        // Items follow the same rules as single values, so a list of the doubles 1 and 2.5 prints
        // [1.0, 2.5].
        for (const QVariant &item : iterable)
            items.append(valueText(item));
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    if (value.canConvert<QString>())
        return value.toString();
    return QString::fromLatin1(type.name());
}

} // namespace

Store::Store(QString baseName, QObject *parent) : QObject(parent), m_baseName(std::move(baseName)) {}

QString Store::atomName(const char *field) const { return m_baseName + u'.' + QLatin1String(field); }

QString Store::actionName(const char *action) const { return m_baseName + u'.' + QLatin1String(action); }

QString Store::toString() const
{
    const QMetaObject *meta = metaObject();
    const QStringList secrets = secretFields();
    QStringList entries;
    // propertyCount includes inherited properties, so starting at Store's own count skips
    // objectName and begins with the first field of the derived class.
    for (int i = Store::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Derived views of a field (declared STORED false) are not fields of their own.
        if (!property.isStored())
            continue;
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.read(this);
        QString text = valueText(value);
        if (secrets.contains(name) && text != QLatin1String("null"))
            text = QStringLiteral("***");
        entries.append(name + QStringLiteral(": ") + text);
    }
    return entries.join(QStringLiteral(",\n")) + QStringLiteral("\n    ");
}

Store::ActionRun::ActionRun(Store *store, const char *action) : m_store(store), m_name(store->actionName(action))
{
    m_store->m_running.append(m_name);
    qCDebug(lcPellory).noquote() << "action" << m_name;
}

Store::ActionRun::~ActionRun()
{
    // removeOne takes out a single entry: when the same action runs twice at once, the name stays
    // listed until both have ended.
    if (m_store)
        m_store->m_running.removeOne(m_name);
}
