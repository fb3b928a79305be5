/*
 * Starts one asynchronous component per address and keeps them all until destruction.
 */
#include "app/qml_precompile.h"

#include <QQmlComponent>

QmlPrecompile::QmlPrecompile(QQmlEngine &engine, std::initializer_list<QUrl> addresses)
{
    for (const QUrl &address : addresses)
        m_components.push_back(std::make_unique<QQmlComponent>(&engine, address, QQmlComponent::Asynchronous));
}

// Defined here because unique_ptr needs the complete QQmlComponent to delete it.
QmlPrecompile::~QmlPrecompile() = default;
