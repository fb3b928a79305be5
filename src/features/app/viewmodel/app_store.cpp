/*
 * Supplies the application store's start values, the session data that requests read, and its
 * small synchronous actions. Each action opens an ActionRun under its own name and then writes its
 * state through the generated write_ functions, if it writes at all. The session getters read the
 * same members directly and give none or null while nothing is loaded.
 */
#include "features/app/viewmodel/app_store.h"

#include "core/init/di/locator.h"

AppViewModel::AppViewModel(QObject *parent) : Store(QStringLiteral("_AppViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(AppViewModel)

int AppViewModel::defaultLanguageId(int fallback) const
{
    if (!m_defaultLanguage || !m_defaultLanguage->id)
        return fallback;
    bool ok = false;
    // toInt gives 0 on failure, so `ok` is what tells a real id "0" from text: "12" gives 12,
    // while "abc" or a number too large for int gives the fallback.
    const int id = m_defaultLanguage->id->toInt(&ok);
    return ok ? id : fallback;
}

AppSettingsModel AppViewModel::initialAppSettings() { return AppSettingsModel{true, true, true, true}; }

PreferencesModel AppViewModel::initialPreferences()
{
    PreferencesModel p;
    p.leftColumnWidth = 300.0;
    p.rightColumnWidth = 300.0;
    p.categorySize = 90.0;
    p.categoryFontSize = 13.0;
    p.itemSize = 90.0;
    p.itemIconSize = 35.0;
    p.itemFontSize = 13.0;
    p.topNavFontSize = 16.0;
    p.categoryIsBold = false;
    p.productIsBold = false;
    p.categoryIsUppercase = false;
    p.productIsUppercase = false;
    return p;
}

QStringList AppViewModel::secretFields() const
{
    return {QStringLiteral("token"), QStringLiteral("permissionToken")};
}

std::optional<QString> AppViewModel::sessionLanguageId() const
{
    return m_defaultLanguage ? m_defaultLanguage->id : std::nullopt;
}

const InitialDataModel *AppViewModel::sessionInitialData() const
{
    // Points into the store's own optional, so don't keep it across a change of the initial data,
    // such as over a co_await.
    return m_initialData ? &*m_initialData : nullptr;
}

void AppViewModel::setOrderSettingAction()
{
    ActionRun run(this, "setOrderSettingAction");
    write_orderSettingsAction(QStringLiteral("main"));
}

void AppViewModel::removePermissionToken()
{
    ActionRun run(this, "removePermissionToken");
    write_permissionToken(std::nullopt);
}

void AppViewModel::setAuthError(const std::optional<QString> &error)
{
    ActionRun run(this, "setAuthError");
    write_authError(error);
}

void AppViewModel::setAuthError(const QVariant &error)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both clear the
    // error. Anything else is stored as text, through the overload above.
    setAuthError(error.isValid() && !error.isNull() ? std::optional(error.toString()) : std::nullopt);
}

void AppViewModel::setSnackMessage(const std::optional<SnackMessageModel> &message)
{
    ActionRun run(this, "setSnackMessage");
    write_snackMessage(message);
}

void AppViewModel::setIsMobile(bool isMobile)
{
    ActionRun run(this, "setIsMobile");
    write_isMobile(isMobile);
}

void AppViewModel::resetProceedToApp()
{
    ActionRun run(this, "resetProceedToApp");
    write_proceedToApp(false);
}

void AppViewModel::setIsLoading(bool)
{
    ActionRun run(this, "setIsLoading");
}

void AppViewModel::setPinError(const QVariant &)
{
    ActionRun run(this, "setPinError");
}

void AppViewModel::setIsOffline(bool)
{
    ActionRun run(this, "setIsOffline");
}

void AppViewModel::setPage(const QString &)
{
    ActionRun run(this, "setPage");
}
