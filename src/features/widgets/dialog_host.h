#pragma once
// Opens dialogs and bottom sheets for code that has no screen at hand (stores). The root window
// shows what is asked for and reports when a sheet closes.
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class DialogHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The standard label of a dismissing barrier in the current language, for accessibility.
    Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY dismissLabelChanged)

public:
    static DialogHost &instance();
    static DialogHost *create(QQmlEngine *, QJSEngine *);

    // Shows the QML type `screen` (built with `properties`) as a general dialog.
    Q_INVOKABLE void showDialog(const QString &screen, const QVariantMap &properties = {});

    // Shows `screen` in a bottom sheet; completes when the sheet has closed.
    QCoro::Task<> bottomSheet(QString screen, QVariantMap properties = {}, bool enableDrag = true, bool withOpacity = false);
    Q_INVOKABLE QCoro::QmlTask bottomSheetAsync(const QString &screen, const QVariantMap &properties = {},
                                                 bool enableDrag = true, bool withOpacity = false);

    // Called by the root when the sheet `id` has closed.
    Q_INVOKABLE void reportSheetClosed(int id);

    QString dismissLabel() const;

Q_SIGNALS:
    void dismissLabelChanged();
    void dialogRequested(const QString &screen, const QVariantMap &properties);
    void bottomSheetRequested(int id, const QString &screen, const QVariantMap &properties, bool enableDrag, bool withOpacity);
    void sheetClosed(int id);

private:
    explicit DialogHost(QObject *parent);

    int m_nextSheet = 1;
};
