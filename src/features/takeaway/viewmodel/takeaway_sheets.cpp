/*
 * Opens the customer sheet through the dialog host, checking the application's resources on each
 * call for its QML.
 */
#include "features/takeaway/viewmodel/takeaway_sheets.h"

#include "features/widgets/dialog_host.h"

#include <QFile>

TakeawaySheets::TakeawaySheets(QObject *parent) : QObject(parent) {}

QCoro::QmlTask TakeawaySheets::linkCustomer()
{
    const QString sheet = QStringLiteral("LinkCustomer");
    if (QFile::exists(QStringLiteral(":/Pellory/%1.qml").arg(sheet)))
        return DialogHost::instance().bottomSheetAsync(sheet);
    return DialogHost::instance().bottomSheetAsync(QStringLiteral("SheetStandIn"), {{QStringLiteral("screenName"), sheet}});
}
