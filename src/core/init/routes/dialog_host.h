#pragma once
// Opens dialogs and bottom sheets for code that has no screen at hand (stores), and for screens
// that want to wait for one. The root window's DialogLayer shows what is asked for and reports
// when it closes.
//
// Opening, and waiting for the close:
//     C++:  const QVariant picked = co_await DialogHost::instance().dialog("UpdatePlateOrder", {}, false);
//     QML:  DialogHost.showDialog("UpdateOrderTag", {}, false).then(result => ...)
//     sheets the same way: bottomSheet(...) / bottomSheetAsync(...)
// Both complete once the popup has closed (after its exit animation), with the content's
// `dialogResult` (see below), or an invalid QVariant / undefined when it has none or was dismissed.
// A caller that does not care simply ignores the completion (showDialog(...) as before).
//
// `screen` is a name from core/init/routes/screen_names (any other name is refused: an error on
// lcScreens, and the opener completes at once with an invalid QVariant) or the address of a QML
// file. A content (that QML type, or the file, built with `properties`) may declare:
//     signal closeRequested()          its buttons close the popup through it
//     property var dialogResult        set before closeRequested(); the completion's value
//     property bool barrierDismissible false: a tap outside (and Escape) does not close it; only
//                                      its own buttons do. The opener's flag of the same name
//                                      does the same; either one suffices.
//     property real barrierOpacity / property color barrierColor   (dialogs) a barrier of its own
//
// Closing from a store: closeTop() closes the most recently opened popup that is still open (the
// sheet or dialog on top), as a sheet does before it opens the next screen.
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <map>

class QQmlEngine;
class QJSEngine;

class DialogHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The standard label of a dismissing barrier in the current language, for accessibility.
    Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY dismissLabelChanged)
    // Dialogs and sheets asked for and not yet closed.
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)

public:
    static DialogHost &instance();
    static DialogHost *create(QQmlEngine *, QJSEngine *);

    // Shows the QML type `screen` (built with `properties`) as a general dialog; completes with
    // its result once it has closed.
    QCoro::Task<QVariant> dialog(QString screen, QVariantMap properties = {}, bool barrierDismissible = true);
    Q_INVOKABLE QCoro::QmlTask showDialog(const QString &screen, const QVariantMap &properties = {},
                                          bool barrierDismissible = true);

    // Shows `screen` in a bottom sheet; completes with its result once the sheet has closed.
    QCoro::Task<QVariant> bottomSheet(QString screen, QVariantMap properties = {}, bool enableDrag = true,
                                      bool withOpacity = false);
    Q_INVOKABLE QCoro::QmlTask bottomSheetAsync(const QString &screen, const QVariantMap &properties = {},
                                                 bool enableDrag = true, bool withOpacity = false);

    // Closes the dialog or sheet opened last of those still open; false when none is open.
    Q_INVOKABLE bool closeTop();

    // Called by the layer when the popup `id` has closed, with the content's result.
    Q_INVOKABLE void reportClosed(int id, const QVariant &result = {});
    // The same without a result (the sheets' earlier form).
    Q_INVOKABLE void reportSheetClosed(int id) { reportClosed(id); }

    int openCount() const { return static_cast<int>(m_open.size()); }
    QString dismissLabel() const;

Q_SIGNALS:
    void dismissLabelChanged();
    void openCountChanged();
    void dialogRequested(const QString &screen, const QVariantMap &properties, int id, bool barrierDismissible);
    void bottomSheetRequested(int id, const QString &screen, const QVariantMap &properties, bool enableDrag, bool withOpacity);
    // The layer closes the popup `id`.
    void closeRequested(int id);
    void closed(int id, const QVariant &result);

private:
    explicit DialogHost(QObject *parent);

    struct Open {
        std::coroutine_handle<> waiter;
    };
    struct Closed {
        QVariant result;
    };
    class CloseAwaiter;

    int open();
    QCoro::Task<QVariant> waitForClose(int id);

    int m_nextId = 1;
    // Open popups by id; ids grow, so the last entry is the one on top.
    std::map<int, Open> m_open;
    // Results of closed popups until their opener takes them.
    std::map<int, Closed> m_results;
};
