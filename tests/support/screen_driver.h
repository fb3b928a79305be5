#pragma once
// Drives the whole application window (Main.qml) the way a user does: finds what is on screen by
// object name, taps it, reads it and photographs the window. Nothing here calls a store.
#include <QList>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;

class ScreenDriver {
public:
    ScreenDriver();
    ~ScreenDriver();

    // Loads the root window at `width` x `height`; false when it does not show.
    bool load(int width, int height);
    void unload();

    QQuickWindow *window() const;

    // The first item named `name` that is visible on screen (popups included), or null.
    QQuickItem *find(const QString &name) const;
    // Every visible item named `name`, in tree order.
    QList<QQuickItem *> findAll(const QString &name) const;
    // The visible item named `name` whose "text" is `text` (or that holds such a text), or null.
    QQuickItem *findWithText(const QString &name, const QString &text) const;
    // The texts of every visible item named `name`.
    QStringList texts(const QString &name) const;

    // Waits up to `timeoutMs` for a visible `name`; the item, or null.
    QQuickItem *waitFor(const QString &name, int timeoutMs = 5000) const;
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000) const;

    // Taps the centre of the item (or of the first visible item named `name`, waited for); a
    // popup that just opened is given its entrance first. False when there is nothing to tap.
    bool tap(QQuickItem *item);
    bool tap(const QString &name, int timeoutMs = 5000);
    // Taps each key in turn: `prefix` + key is the key's object name ("key" + "1").
    bool typeKeys(const QString &prefix, const QStringList &keys);
    // Drags from `from` to `to` (window coordinates) as a finger does.
    bool drag(QPointF from, QPointF to);
    // Scrolls the item's list until the whole item shows; false when it cannot.
    bool reveal(QQuickItem *item);
    // Types `text` into the focused field.
    void typeText(const QString &text);

    // The object name of the screen on top of the root's route stack.
    QString topScreen() const;

    // Saves the window as screenshots/<name>.png (below the working folder, the build tree).
    bool shoot(const QString &name) const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
