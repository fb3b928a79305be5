/*
 * Carries the main window's size from one run to the next: fitToScreen() reads the stored size,
 * places the window, and arranges for rememberSize() to store it again at quit.
 */
#include "core/platform/window_fit.h"

#include "core/init/utils/local_preferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace window_fit {

namespace {

const QString sizeKey = QStringLiteral("windowSize");

} // namespace

QRect chooseGeometry(const QRect &available, const QSize &lastUsed)
{
    if (!lastUsed.isValid() || lastUsed.isEmpty() || lastUsed.width() > available.width()
        || lastUsed.height() > available.height())
        return available;
    // On a free area of 1920 by 1040 at the origin, a 1280 by 720 window lands at 320, 160.
    QRect placed(QPoint(), lastUsed);
    placed.moveCenter(available.center());
    return placed;
}

QSize lastUsedSize()
{
    const QVariant stored = local_preferences::open()->value(sizeKey);
    return stored.canConvert<QSize>() ? stored.toSize() : QSize();
}

void fitToScreen(QWindow &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    if (available.isEmpty())
        return;
    window.setGeometry(chooseGeometry(available, lastUsedSize()));
    // The window is also the connection's context, so destroying it drops the connection before
    // the captured reference can dangle.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&window] { rememberSize(window); });
}

void rememberSize(const QWindow &window)
{
    // Only an ordinary window's size is kept: full screen or maximised says nothing of the size wanted.
    if (window.visibility() != QWindow::Windowed)
        return;
    const QSize size = window.size();
    if (size.isValid() && !size.isEmpty())
        local_preferences::open()->setValue(sizeKey, size);
}

} // namespace window_fit
