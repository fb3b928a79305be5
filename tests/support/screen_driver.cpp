#include "support/screen_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Visible on screen: the item and every ancestor visible, with some of it inside the window.
bool shown(const QQuickItem *item, bool onScreen = true)
{
    if (!item->isVisible() || item->opacity() <= 0.0 || item->width() <= 0 || item->height() <= 0)
        return false;
    const QQuickWindow *window = item->window();
    if (!window)
        return false;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return !onScreen || area.intersects(QRectF(0, 0, window->width(), window->height()));
}

void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &found, bool firstOnly, bool onScreen = true)
{
    if (!root || !root->isVisible())
        return;
    if (root->objectName() == name && shown(root, onScreen)) {
        found.append(root);
        if (firstOnly)
            return;
    }
    for (QQuickItem *child : root->childItems()) {
        collect(child, name, found, firstOnly, onScreen);
        if (firstOnly && !found.isEmpty())
            return;
    }
}

QString textOf(const QQuickItem *item) { return item->property("text").toString(); }

bool holdsText(QQuickItem *item, const QString &text)
{
    if (textOf(item) == text)
        return true;
    for (QQuickItem *child : item->childItems())
        if (child->isVisible() && holdsText(child, text))
            return true;
    return false;
}

// The part of the item the user can see: inside the window and inside every clipping ancestor.
QRectF visibleArea(const QQuickItem *item)
{
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem())
        if (above->clip())
            area &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    if (const QQuickWindow *window = item->window())
        area &= QRectF(0, 0, window->width(), window->height());
    return area;
}

// The nearest ancestor that scrolls vertically (a Flickable: it has a contentY).
QQuickItem *scroller(const QQuickItem *item)
{
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem())
        if (above->property("contentY").isValid() && above->property("contentHeight").toReal() > above->height())
            return above;
    return nullptr;
}

} // namespace

ScreenDriver::ScreenDriver() = default;
ScreenDriver::~ScreenDriver() = default;

bool ScreenDriver::load(int width, int height)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Qt 6.4 does not yet look for modules under qrc:/, where the Pellory module lives.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/Pellory/Main.qml")));
    QQuickWindow *root = window();
    if (!root)
        return false;
    root->resize(width, height);
    root->setWidth(width);
    root->setHeight(height);
    return QTest::qWaitForWindowExposed(root);
}

void ScreenDriver::unload() { m_engine.reset(); }

QQuickWindow *ScreenDriver::window() const
{
    return m_engine ? qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0)) : nullptr;
}

QQuickItem *ScreenDriver::find(const QString &name) const
{
    QList<QQuickItem *> found;
    if (QQuickWindow *root = window())
        collect(root->contentItem(), name, found, true);
    return found.value(0);
}

QList<QQuickItem *> ScreenDriver::findAll(const QString &name) const
{
    QList<QQuickItem *> found;
    if (QQuickWindow *root = window())
        collect(root->contentItem(), name, found, false);
    return found;
}

QQuickItem *ScreenDriver::findWithText(const QString &name, const QString &text) const
{
    for (QQuickItem *item : findAll(name))
        if (holdsText(item, text))
            return item;
    return nullptr;
}

QStringList ScreenDriver::texts(const QString &name) const
{
    QStringList result;
    for (QQuickItem *item : findAll(name))
        result.append(textOf(item));
    return result;
}

QQuickItem *ScreenDriver::waitFor(const QString &name, int timeoutMs) const
{
    QQuickItem *item = nullptr;
    waitUntil([&] { return (item = find(name)) != nullptr; }, timeoutMs);
    return item;
}

bool ScreenDriver::waitUntil(const std::function<bool()> &condition, int timeoutMs) const
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool ScreenDriver::drag(QPointF from, QPointF to)
{
    QQuickWindow *root = window();
    if (!root)
        return false;
    // As a finger moves: pressed, several small moves past the drag threshold, released.
    QTest::mousePress(root, Qt::LeftButton, {}, from.toPoint());
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(16);
        QTest::mouseMove(root, (from + (to - from) * i / steps).toPoint());
    }
    QTest::mouseRelease(root, Qt::LeftButton, {}, to.toPoint());
    return true;
}

bool ScreenDriver::reveal(QQuickItem *item)
{
    const QPointer<QQuickItem> target(item);
    for (int attempt = 0; attempt < 12 && target; ++attempt) {
        const QRectF whole = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        const QRectF seen = visibleArea(target);
        if (seen.height() >= whole.height() - 1 && seen.width() >= whole.width() - 1)
            return true;
        QQuickItem *list = scroller(target);
        if (!list)
            return false;
        // Scrolled as a finger or the wheel scrolls it: by what is hidden, within the list's ends.
        const QRectF view = visibleArea(list);
        const qreal by = whole.bottom() > view.bottom() ? whole.bottom() - view.bottom() + 8 : whole.top() - view.top() - 8;
        const qreal top = list->property("originY").toReal();
        const qreal end = top + list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", qBound(top, list->property("contentY").toReal() + by, qMax(top, end)));
        QTest::qWait(100);
    }
    return false;
}

bool ScreenDriver::tap(QQuickItem *item)
{
    if (!item || !window())
        return false;
    // A control whose centre is scrolled out of its list is brought into view first, as a user
    // drags it.
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!visibleArea(item).contains(middle) && !reveal(item) && !visibleArea(item).contains(middle))
        return false;
    // Popups fade, slide or scale in, all in less than this: a tap during the entrance would land
    // where the control is not yet. The item may go meanwhile (its sheet closed): nothing to tap.
    const QPointer<QQuickItem> target(item);
    QTest::qWait(350);
    if (!target || !target->window())
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
    return true;
}

bool ScreenDriver::tap(const QString &name, int timeoutMs)
{
    // A list or bar may make its items anew while the tap waits (a reload): then the new one.
    QElapsedTimer clock;
    clock.start();
    do {
        QQuickItem *item = find(name);
        if (!item && window()) {
            // Scrolled out of the window in its list: tap() brings it in.
            QList<QQuickItem *> found;
            collect(window()->contentItem(), name, found, true, false);
            item = found.value(0);
            if (item && !scroller(item))
                item = nullptr;
        }
        if (item && tap(item))
            return true;
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

bool ScreenDriver::typeKeys(const QString &prefix, const QStringList &keys)
{
    for (const QString &key : keys)
        if (!tap(prefix + key))
            return false;
    return true;
}

void ScreenDriver::typeText(const QString &text)
{
    QQuickWindow *root = window();
    if (!root)
        return;
    // As a keyboard types it, one character at a time (Greek included).
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(root, &press);
        QCoreApplication::sendEvent(root, &release);
    }
}

QString ScreenDriver::topScreen() const
{
    QQuickItem *stack = find(QStringLiteral("routes"));
    auto *current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return current ? current->objectName() : QString();
}

bool ScreenDriver::shoot(const QString &name) const
{
    // Popups and sheets open and close with a short fade: let one that just started finish, so
    // the picture shows the screen the user is left with.
    QTest::qWait(250);
    return window() && window()->grabWindow().save(QStringLiteral("screenshots/%1.png").arg(name));
}
