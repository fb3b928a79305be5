/*
 * Opens each popup by handing the dialog host a screen name and, for the two sheets, a map of
 * values to show. The host's task is returned as a QmlTask, so QML decides whether to wait for it.
 * C++ and QML share the one object that instance() makes.
 */
#include "features/order/viewmodel/order_line_dialogs_opener.h"

#include "core/localization/lang.h"
#include "core/init/routes/dialog_host.h"

#include <QJSEngine>

namespace {

// A dialog that only its own buttons close.
QCoro::Task<QVariant> modal(QString screen)
{
    return DialogHost::instance().dialog(std::move(screen), {}, false);
}

} // namespace

OrderLineDialogs::OrderLineDialogs(QObject *parent) : QObject(parent) {}

OrderLineDialogs &OrderLineDialogs::instance()
{
    // Made on first use and not deleted, so it does not depend on the order in which statics are
    // destroyed at exit.
    static OrderLineDialogs *dialogs = new OrderLineDialogs(nullptr);
    return *dialogs;
}

OrderLineDialogs *OrderLineDialogs::create(QQmlEngine *, QJSEngine *)
{
    OrderLineDialogs *dialogs = &instance();
    // An engine takes ownership of the singleton a create function returns; without this line it
    // would delete the object while instance() still hands it out.
    QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
    return dialogs;
}

QCoro::QmlTask OrderLineDialogs::plateOrder() { return modal(QStringLiteral("ModalPlateOrder")); }

QCoro::QmlTask OrderLineDialogs::orderType() { return modal(QStringLiteral("ModalOrderType")); }

QCoro::QmlTask OrderLineDialogs::orderTag() { return modal(QStringLiteral("ModalOrderTag")); }

QCoro::QmlTask OrderLineDialogs::tagSheet(const QString &tagText)
{
    return DialogHost::instance().bottomSheet(QStringLiteral("TagBottomSheet"), {{QStringLiteral("tagText"), tagText}});
}

QCoro::QmlTask OrderLineDialogs::comments(const QString &productName, const QString &comments)
{
    return DialogHost::instance().bottomSheet(QStringLiteral("ProductBottomSheet"),
                                              {{QStringLiteral("title"), productName},
                                               {QStringLiteral("label"), Lang::current().product_comments()},
                                               {QStringLiteral("text"), comments}});
}
