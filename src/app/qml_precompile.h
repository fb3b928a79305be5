#pragma once
// Starts compiling QML files on the engine's loader thread, so that the UI thread can do other
// start-up work meanwhile, and holds the compiled types until it is dropped. A later load of the
// same address (QQmlApplicationEngine::load, a StackView's first item) takes up the compiled
// type, or waits for the loader thread to finish it, instead of compiling it anew.
#include <QUrl>

#include <initializer_list>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

class QmlPrecompile {
public:
    QmlPrecompile(QQmlEngine &engine, std::initializer_list<QUrl> addresses);
    ~QmlPrecompile();
    QmlPrecompile(const QmlPrecompile &) = delete;
    QmlPrecompile &operator=(const QmlPrecompile &) = delete;

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_components;
};
