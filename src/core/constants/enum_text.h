#pragma once
// The text form of an enumeration member: its enumeration's name, a point and its own name
// ("AuthSteps.apiUrl"). For enumerations registered with Q_ENUM.
#include <QMetaEnum>
#include <QString>

template <class E>
    requires(bool(QtPrivate::IsQEnumHelper<E>::Value))
QString enumTextOf(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QString::fromLatin1(meta.enumName()) + u'.' + QString::fromLatin1(meta.valueToKey(int(value)));
}
