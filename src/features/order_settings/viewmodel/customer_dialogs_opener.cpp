/*
 * Opens the customer bottom sheets for QML through the shared `DialogHost`, passing each sheet its
 * arguments as a named map and handing back a task the caller can await. One object, created on
 * first use and never deleted, serves both C++ and QML. Receipt ids are normalised and the
 * customer is type-checked before a sheet sees them.
 */
#include "features/order_settings/viewmodel/customer_dialogs_opener.h"

#include "core/helpers/logger.h"
#include "core/models/customer/customer_model.h"
#include "core/init/routes/dialog_host.h"

#include <QJSEngine>

namespace {

// The receipt id the dialogs take: a text, or undefined for none.
QVariant receiptIdOf(const QVariant &receiptId)
{
    // Null, undefined and empty text all end as an invalid QVariant, which QML reads as undefined;
    // a number 42 becomes the text "42".
    if (!receiptId.isValid() || receiptId.isNull())
        return {};
    const QString id = receiptId.toString();
    return id.isEmpty() ? QVariant() : QVariant(id);
}

QCoro::Task<QVariant> nothingOpened() { co_return QVariant(); }

} // namespace

CustomerDialogs::CustomerDialogs(QObject *parent) : QObject(parent) {}

CustomerDialogs &CustomerDialogs::instance()
{
    static CustomerDialogs *dialogs = new CustomerDialogs(nullptr);
    return *dialogs;
}

CustomerDialogs *CustomerDialogs::create(QQmlEngine *, QJSEngine *)
{
    CustomerDialogs *dialogs = &instance();
    // Without this the QML engine would own the singleton and delete it on teardown, leaving
    // `instance()` with a dangling pointer.
    QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
    return dialogs;
}

QCoro::QmlTask CustomerDialogs::create(const QVariant &receiptId)
{
    return DialogHost::instance().bottomSheet(QStringLiteral("CreateCustomer"), {{QStringLiteral("receiptId"), receiptIdOf(receiptId)}});
}

QCoro::QmlTask CustomerDialogs::edit(const QVariant &customer)
{
    // The type must match exactly: a map with the same fields is refused too, since reading it as
    // a `CustomerModel` could quietly yield a default record.
    if (customer.metaType() != QMetaType::fromType<CustomerModel>()) {
        qCWarning(lcPellory) << "edit customer: not a customer record";
        // Gives a finished task without a value, so a caller awaiting the edit still resumes.
        return nothingOpened();
    }
    const bool isCompany = customer.value<CustomerModel>().isCompany;
    return DialogHost::instance().bottomSheet(QStringLiteral("EditCustomer"),
                                              {{QStringLiteral("customer"), customer},
                                               {QStringLiteral("customerType"), isCompany ? QStringLiteral("company") : QStringLiteral("individual")}},
                                              /*enableDrag=*/false);
}

QCoro::QmlTask CustomerDialogs::link(const QVariant &receiptId)
{
    return DialogHost::instance().bottomSheet(QStringLiteral("LinkCustomer"), {{QStringLiteral("receiptId"), receiptIdOf(receiptId)}});
}
