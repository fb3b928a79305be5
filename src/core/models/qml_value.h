#pragma once
// Hands record members to QML. A record that views read is also a Q_GADGET value type with one
// read-only QVariant property per member that views use:
//
//     struct SizeModel {
//         Q_GADGET
//         QML_VALUE_TYPE(sizeModel)
//         PELLORY_QML_PROPERTY(price)
//     public:
//         std::optional<double> price;
//         ...
//
// An absent value reaches QML as `undefined` (an invalid QVariant), never as "" or 0; a nested
// record as its value type; a list as an array.
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace qml {

template <class T>
QVariant value(const T &v);
template <class T>
QVariant value(const std::optional<T> &v);
template <class T>
QVariant value(const std::vector<T> &list);

template <class T>
QVariant value(const T &v)
{
    return QVariant::fromValue(v);
}

template <class T>
QVariant value(const std::optional<T> &v)
{
    return v ? value(*v) : QVariant();
}

template <class T>
QVariant value(const std::vector<T> &list)
{
    QVariantList items;
    items.reserve(qsizetype(list.size()));
    for (const auto &item : list)
        items.append(value(item));
    return items;
}

} // namespace qml

// One read-only property named after the member; leaves the class in its public section.
#define PELLORY_QML_PROPERTY(member)                               \
    Q_PROPERTY(QVariant member READ member##ForQml CONSTANT)       \
public:                                                            \
    QVariant member##ForQml() const { return ::qml::value(member); }
