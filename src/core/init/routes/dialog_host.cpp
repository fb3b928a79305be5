/*
 * Turns a popup request into a coroutine that finishes when the popup is gone. A request checks
 * the screen name, takes an id, emits a signal carrying that id and waits; reportClosed with the
 * same id stores the result and resumes the opener. Two maps keyed by id carry the state: m_open
 * while a popup is up, m_results from its close until the opener collects the value.
 */
#include "core/init/routes/dialog_host.h"

#include "core/init/routes/screen_names.h"
#include "core/localization/lang.h"

#include <QJSEngine>

// Suspends the opener until the layer reports the popup closed; ready at once when it already
// did (a screen that failed to load closes within the request).
class DialogHost::CloseAwaiter {
public:
    CloseAwaiter(DialogHost *host, int id) : m_host(host), m_id(id) {}

    bool await_ready() const { return !m_host->m_open.contains(m_id); }
    // await_ready has just found the id in m_open, so the subscript reaches the existing entry and
    // adds none.
    void await_suspend(std::coroutine_handle<> waiter) { m_host->m_open[m_id].waiter = waiter; }
    QVariant await_resume()
    {
        const auto done = m_host->m_results.find(m_id);
        if (done == m_host->m_results.end())
            return {};
        // Moved out first, because the erase destroys the stored value.
        QVariant result = std::move(done->second.result);
        m_host->m_results.erase(done);
        return result;
    }

private:
    DialogHost *m_host;
    int m_id;
};

namespace {
// A screen is a name from the one list, or the address of a QML file ("qrc:/...", "file:...").
bool opens(const QString &screen)
{
    if (screen.contains(QLatin1Char(':')) || screen_names::isKnown(screen))
        return true;
    qCCritical(lcScreens, "no screen named \"%s\": nothing opened", qPrintable(screen));
    return false;
}
} // namespace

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
    // Without this the QML engine could delete an object that C++ callers still reach through
    // instance().
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

int DialogHost::open()
{
    const int id = m_nextId++;
    // Registered before the opener emits its request, so a layer that reports the close from
    // inside that signal finds the entry.
    m_open.emplace(id, Open{});
    Q_EMIT openCountChanged();
    return id;
}

QCoro::Task<QVariant> DialogHost::waitForClose(int id)
{
    co_return co_await CloseAwaiter(this, id);
}

// The arguments are taken by value: the coroutine keeps its own copies while suspended, when a
// caller's references could be gone.
QCoro::Task<QVariant> DialogHost::dialog(QString screen, QVariantMap properties, bool barrierDismissible)
{
    if (!opens(screen))
        co_return QVariant();
    const int id = open();
    Q_EMIT dialogRequested(screen, properties, id, barrierDismissible);
    co_return co_await waitForClose(id);
}

QCoro::QmlTask DialogHost::showDialog(const QString &screen, const QVariantMap &properties, bool barrierDismissible)
{
    return dialog(screen, properties, barrierDismissible);
}

QCoro::Task<QVariant> DialogHost::bottomSheet(QString screen, QVariantMap properties, bool enableDrag, bool withOpacity)
{
    if (!opens(screen))
        co_return QVariant();
    const int id = open();
    Q_EMIT bottomSheetRequested(id, screen, properties, enableDrag, withOpacity);
    co_return co_await waitForClose(id);
}

QCoro::QmlTask DialogHost::bottomSheetAsync(const QString &screen, const QVariantMap &properties, bool enableDrag,
                                            bool withOpacity)
{
    return bottomSheet(screen, properties, enableDrag, withOpacity);
}

bool DialogHost::closeTop()
{
    if (m_open.empty())
        return false;
    // This only asks. The entry stays in m_open until reportClosed, so a second call before then
    // names the same id again.
    Q_EMIT closeRequested(m_open.rbegin()->first);
    return true;
}

void DialogHost::reportClosed(int id, const QVariant &result)
{
    const auto entry = m_open.find(id);
    // An id that was never issued, or was already reported, ends here without signals or a second
    // resume.
    if (entry == m_open.end())
        return;
    // The order matters: the handle is copied before the erase destroys its entry, and the result
    // is stored before the resume because await_resume reads it. Resuming comes last, since the
    // opener runs on at once and may open another popup. The handle is null when the close came
    // before the opener began to wait.
    const std::coroutine_handle<> waiter = entry->second.waiter;
    m_open.erase(entry);
    m_results[id] = Closed{result};
    Q_EMIT openCountChanged();
    Q_EMIT closed(id, result);
    if (waiter)
        waiter.resume();
}

QString DialogHost::dismissLabel() const
{
    // Only the part before the underscore counts: "es_ES" becomes "es". An empty name or one such
    // as "de" gets the English label.
    const QString language = Lang::localeName().section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("el"))
        return QStringLiteral("Παράβλεψη");
    if (language == QLatin1String("es"))
        return QStringLiteral("Cerrar");
    return QStringLiteral("Dismiss");
}
