/*
 * Turns requests for dialogs and bottom sheets into signals on one shared object, and lets a
 * coroutine wait until its own sheet is reported closed. A sheet request carries a fresh number,
 * which must come back through reportSheetClosed to end the wait. C++ callers and the QML engine
 * get the same instance.
 */
#include "features/widgets/dialog_host.h"

#include "core/localization/lang.h"

#include <QCoroSignal>
#include <QJSEngine>

DialogHost::DialogHost(QObject *parent) : QObject(parent)
{
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, &DialogHost::dismissLabelChanged);
}

DialogHost &DialogHost::instance()
{
    static DialogHost *host = new DialogHost(nullptr);
    return *host;
}

DialogHost *DialogHost::create(QQmlEngine *, QJSEngine *)
{
    DialogHost *host = &instance();
    // Without this the QML engine could delete an object that C++ still reaches through
    // instance().
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

void DialogHost::showDialog(const QString &screen, const QVariantMap &properties)
{
    Q_EMIT dialogRequested(screen, properties);
}

QCoro::Task<> DialogHost::bottomSheet(QString screen, QVariantMap properties, bool enableDrag, bool withOpacity)
{
    const int id = m_nextSheet++;
    Q_EMIT bottomSheetRequested(id, screen, properties, enableDrag, withOpacity);
    for (;;) {
        // With sheets 1 and 2 waiting, a report of 2 wakes both: the second returns, the first
        // waits again.
        const int closed = co_await qCoro(this, &DialogHost::sheetClosed);
        if (closed == id)
            co_return;
    }
}

QCoro::QmlTask DialogHost::bottomSheetAsync(const QString &screen, const QVariantMap &properties, bool enableDrag,
                                            bool withOpacity)
{
    return bottomSheet(screen, properties, enableDrag, withOpacity);
}

void DialogHost::reportSheetClosed(int id) { Q_EMIT sheetClosed(id); }

QString DialogHost::dismissLabel() const
{
    // Keeps the part before the underscore: "el_GR" gives "el".
    const QString language = Lang::localeName().section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("el"))
        return QStringLiteral("Παράβλεψη");
    if (language == QLatin1String("es"))
        return QStringLiteral("Cerrar");
    return QStringLiteral("Dismiss");
}
