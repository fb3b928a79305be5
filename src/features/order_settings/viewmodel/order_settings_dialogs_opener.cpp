/*
 * Opens the small dialogs of the open order by screen name through DialogHost, handing each its
 * starting values as a property map. It also builds the choices for the order-type and
 * receipt-language dialogs from the app's initial data; a caller fetches such a list first and
 * passes it back with the index to show. One shared instance serves C++ and QML.
 */
#include "features/order_settings/viewmodel/order_settings_dialogs_opener.h"

#include "core/constants/app/language_list.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_store.h"
#include "core/init/routes/dialog_host.h"

#include <QJSEngine>

namespace {

// An undefined value from QML arrives as an invalid variant and null as a null one; the openers
// replace both with their default.
bool given(const QVariant &value) { return value.isValid() && !value.isNull(); }

// A dialog that only its own buttons close.
QCoro::Task<QVariant> modal(QString screen, QVariantMap properties)
{
    // The final false is what keeps a tap outside from closing the dialog. orderType() and
    // receiptLanguage() leave that argument at its default.
    return DialogHost::instance().dialog(std::move(screen), std::move(properties), false);
}

} // namespace

OrderSettingsDialogs::OrderSettingsDialogs(QObject *parent) : QObject(parent) {}

OrderSettingsDialogs &OrderSettingsDialogs::instance()
{
    // Lives until the process ends, so a dialog task never outlasts the object that opened it.
    static OrderSettingsDialogs *dialogs = new OrderSettingsDialogs(nullptr);
    return *dialogs;
}

OrderSettingsDialogs *OrderSettingsDialogs::create(QQmlEngine *, QJSEngine *)
{
    OrderSettingsDialogs *dialogs = &instance();
    // Keeps the QML engine from deleting the shared instance when the engine itself goes away.
    QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
    return dialogs;
}

QCoro::QmlTask OrderSettingsDialogs::persons(const QVariant &persons)
{
    // toInt() also gives 0 for a text that is not a number, so the dialog receives an int in every
    // case.
    return modal(QStringLiteral("PersonsAlert"), {{QStringLiteral("persons"), given(persons) ? persons.toInt() : 0}});
}

QCoro::QmlTask OrderSettingsDialogs::tableName(const QVariant &tableName)
{
    return modal(QStringLiteral("TableNameAlert"), {{QStringLiteral("tableName"), given(tableName) ? tableName.toString() : QString()}});
}

QCoro::QmlTask OrderSettingsDialogs::comments(const QVariant &comments)
{
    return modal(QStringLiteral("OrderCommentsAlert"), {{QStringLiteral("comments"), given(comments) ? comments.toString() : QString()}});
}

QCoro::QmlTask OrderSettingsDialogs::discount(const QString &discountType)
{
    // The declared default covers only a missing argument, so an empty text passed explicitly is
    // turned into "order" here.
    return DialogHost::instance().bottomSheet(QStringLiteral("OrderDiscount"),
                                              {{QStringLiteral("discountType"), discountType.isEmpty() ? QStringLiteral("order") : discountType}});
}

QCoro::QmlTask OrderSettingsDialogs::orderType(const QVariantList &choices, int index)
{
    // `index` counts into `choices`, so both must come from the same list.
    return DialogHost::instance().dialog(QStringLiteral("OrderTypeAlert"),
                                         {{QStringLiteral("choices"), choices}, {QStringLiteral("index"), index}});
}

QCoro::QmlTask OrderSettingsDialogs::receiptLanguage(const QVariantList &choices, int index)
{
    return DialogHost::instance().dialog(QStringLiteral("ReceiptLanguageAlert"),
                                         {{QStringLiteral("choices"), choices}, {QStringLiteral("index"), index}});
}

QCoro::QmlTask OrderSettingsDialogs::cancelOrder() { return modal(QStringLiteral("CancelOrderAlert"), {}); }

QVariantList OrderSettingsDialogs::orderTypeChoices()
{
    QVariantList choices;
    const auto &data = Locator::get<AppViewModel>().initialData();
    // Until the initial data is there, or when it has no order types, the result is an empty list.
    if (!data || !data->orderTypes)
        return choices;
    for (const auto &type : *data->orderTypes) {
        choices.append(QVariantMap{{QStringLiteral("id"), type.id ? QVariant(*type.id) : QVariant()},
                                   {QStringLiteral("name"), string_helper::getLangText(type.text.value_or(LanguageTexts{}))}});
    }
    return choices;
}

QVariantList OrderSettingsDialogs::receiptLanguageChoices()
{
    QVariantList choices;
    const auto &data = Locator::get<AppViewModel>().initialData();
    if (!data || !data->languages)
        return choices;
    // The entries keep the order of the initial data, so an index into the result also fits that
    // list.
    for (const auto &language : *data->languages) {
        // A waiter picks the guest's language by its name ("Ελληνικά", "English"), as the settings
        // drawer names them, not by its code; the back end's name, then the code, where the
        // built-in list has none.
        QString name = languageLabel(language.key, Qt::CaseInsensitive);
        if (name.isEmpty())
            name = string_helper::getLangText(language.text.value_or(LanguageTexts{}));
        // The last resort; a language that has no key either ends up with an empty name but still
        // keeps its place in the list.
        if (name.isEmpty())
            name = language.key.value_or(QString());
        // "value" is what identifies the language, while "name" is only for display. It is
        // undefined in QML when the language has none.
        choices.append(QVariantMap{{QStringLiteral("name"), name},
                                   {QStringLiteral("value"), language.value ? QVariant(*language.value) : QVariant()}});
    }
    return choices;
}
