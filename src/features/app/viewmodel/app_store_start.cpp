// The start path of the application store: from a cold start to the main screen (stored
// settings, back-end address, PIN login, supervisor permission, branch data, display settings),
// and the small actions that keep the store and the local settings in step.
#include "features/app/viewmodel/app_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/secure_storage.h"
#include "core/localization/lang.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/start_path_rules.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "core/init/routes/dialog_host.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSysInfo>
#include <QUuid>

#include <chrono>
#include <functional>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The one AppService of the store, made at first use.
const AppService &appService()
{
    static const AppService service;
    return service;
}

// Runs `clear` when the action leaves by any path, so no busy flag outlives its action.
class ClearOnExit {
public:
    explicit ClearOnExit(std::function<void()> clear) : m_clear(std::move(clear)) {}
    ~ClearOnExit() { m_clear(); }
    ClearOnExit(const ClearOnExit &) = delete;
    ClearOnExit &operator=(const ClearOnExit &) = delete;

private:
    std::function<void()> m_clear;
};

template <class E>
QString memberName(const std::optional<E> &value)
{
    return value ? QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(*value))) : QString();
}

QString applicationVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(PELLORY_VERSION) : version;
}

} // namespace

QString AppViewModel::stepName() const { return memberName(step()); }

QString AppViewModel::stepMessageName() const { return memberName(stepMessage()); }

QCoro::Task<> AppViewModel::initAuth()
{
    ActionRun run(this, "initAuth");
    const QString version = applicationVersion();

    const LanguageListModel storedLanguage = auth_utils::getLang();
    if (storedLanguage.code && storedLanguage.id) {
        write_defaultLanguage(LanguageListModel{storedLanguage.id, storedLanguage.code, std::nullopt, std::nullopt});
        Lang::load(LangLocale{storedLanguage.code->toLower()});
    } else if (Lang::localeName().isEmpty()) {
        // Nothing chosen yet and nothing loaded in this run: English, as the texts are. Money and
        // dates then take the texts' form from the first screen on, not the computer's settings
        // (a terminal set to no language would write "63.10€" until a language was chosen).
        Lang::load(LangLocale{QStringLiteral("en")});
    }
    write_version(version);

    const QString theme = auth_utils::getTheme();
    if (!isDark() && theme == QLatin1String("dark"))
        write_isDark(true);
    else if (isDark() && theme == QLatin1String("light"))
        write_isDark(false);

    write_step(AuthSteps::apiUrl);

    std::optional<QString> deviceId = auth_utils::getDeviceId();
    if (!deviceId) {
        deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        auth_utils::setDeviceId(*deviceId);
    }
    // The computer's name is at hand at once on a desktop; the login reads both when it starts.
    write_deviceName(QSysInfo::machineHostName());
    write_deviceId(deviceId);

    write_appSettings(SecureStorage().getAppSettings());
    const std::optional<QString> storedApiUrl = auth_utils::getApiUrl();

    // Back from a log-out or an end of shift, the next user's PIN is awaited at once: the start
    // path's pauses would leave taps on the keypad's place unanswered.
    const bool backFromLogOut = std::exchange(m_backFromLogOut, false) && storedApiUrl;
    if (!backFromLogOut)
        co_await app_clock::delay(1s);
    if (!storedApiUrl) {
        write_apiUrl(std::nullopt);
        write_step(AuthSteps::setApiUrl);
        write_stepMessage(std::nullopt);
        co_return;
    }
    write_apiUrl(storedApiUrl);
    write_stepMessage(AuthMessages::apiUrlValid);

    if (!backFromLogOut)
        co_await app_clock::delay(500ms);
    write_step(AuthSteps::login);
}

QCoro::QmlTask AppViewModel::initAuthAsync() { return initAuth(); }

QCoro::Task<> AppViewModel::validateApiUrl(QString address)
{
    ActionRun run(this, "validateApiUrl");
    write_stepMessage(std::nullopt);
    if (start_path::isAbsoluteUri(address)) {
        write_step(AuthSteps::login);
        write_stepMessage(std::nullopt);
        write_apiUrl(address);
        auth_utils::setApiUrl(address);
    } else {
        write_step(AuthSteps::setApiUrl);
        write_stepMessage(AuthMessages::apiUrlNotValid);
    }
    co_return;
}

QCoro::QmlTask AppViewModel::validateApiUrlAsync(const QString &address) { return validateApiUrl(address); }

QCoro::Task<bool> AppViewModel::login(QString loginType, QString pin)
{
    ActionRun run(this, "login");
    const bool requestAccess = loginType == QLatin1String("requestAccess");
    write_authError(std::nullopt);
    write_isLoading(true);
    write_appIsLoading(true);
    ClearOnExit clearFlags([this] {
        write_appIsLoading(false);
        write_isLoading(false);
    });
    // Taking up an ended session keeps the main screen under the PIN entry, whatever the PIN.
    const bool resuming = !requestAccess && sessionEnded();
    // A new user must not inherit the shift tools of the last one when their own capabilities
    // cannot be loaded.
    if (!requestAccess && !resuming) {
        write_showEndOfShift(false);
        write_showCashierDeposit(false);
    }

    const std::optional<AuthModel> auth =
        co_await appService().login(deviceId().value_or(QString()), deviceName().value_or(QString()), pin);
    if (!auth) {
        // A refused supervisor PIN leaves the waiter logged in: the PIN entry reads this
        // action's own outcome instead of isAuth.
        if (!requestAccess && !resuming)
            write_isAuth(false);
        write_stepMessage(AuthMessages::loginWrongPin);
        co_return false;
    }

    if (requestAccess) {
        co_await grantPermission(auth->accessToken);
        co_return true;
    }
    if (resuming) {
        co_await resumeSession(*auth);
        co_return true;
    }

    write_isAuth(true);
    write_userRights(auth->userRights);
    write_token(auth->accessToken);
    write_fullName(auth->fullName.value_or(QString()));
    write_branchName(auth->branchName.value_or(QString()));
    write_stepMessage(AuthMessages::loginValid);

    if (const std::optional<CapabilitiesModel> capabilities = co_await appService().getUserCapabilities()) {
        write_showEndOfShift(capabilities->endOfShift.value_or(false));
        write_showCashierDeposit(capabilities->cashierDeposit.value_or(false));
    }

    write_initializeStarted(true);
    write_hasApiUrl(true);
    co_await getInitialData();
    co_await getPreferences();
    write_proceedToApp(true);

    // The catalogue is fetched afresh once per login, by whichever screen or store needs it first.
    Locator::get<ProductCategoryViewModel>().markCatalogueOutdated();
    if (SecureStorage().getDefaultMode() == app_mode::dineIn) {
        write_breadcrumbs({app_mode::dineIn});
        write_mode(app_mode::dineIn);
        write_selectedIndex(0);
    } else {
        write_breadcrumbs({app_mode::takeaway});
        write_mode(app_mode::takeaway);
        write_selectedIndex(1);
        startDetached(Locator::get<ProductCategoryViewModel>().getProductCategories());
    }

    AppRouter::instance().pushPath(QStringLiteral("/app"));
    write_initializeStarted(false);
    co_return true;
}

QCoro::QmlTask AppViewModel::loginAsync(const QString &loginType, const QString &pin) { return login(loginType, pin); }

void AppViewModel::loginRefused(const QString &token)
{
    ActionRun run(this, "loginRefused");
    if (!isAuth() || !m_token || *m_token != token)
        return;
    // The token is dead: nothing more goes out under it, and the PIN entry starts without an
    // earlier error.
    write_token(std::nullopt);
    write_permissionToken(std::nullopt);
    write_authError(std::nullopt);
    write_sessionEnded(true);
}

QCoro::Task<> AppViewModel::resumeSession(AuthModel auth)
{
    write_token(auth.accessToken);
    write_userRights(auth.userRights);
    write_fullName(auth.fullName.value_or(QString()));
    write_branchName(auth.branchName.value_or(QString()));
    write_stepMessage(AuthMessages::loginValid);
    write_sessionEnded(false);
    // What the back end refused to show while the session was gone comes back: the chosen
    // table's record and lines (its unsent lines stay as they are). The branch data, the page and
    // everything else the stores hold stay as they were.
    if (Locator::get<DineInSession>().selectedTable())
        startDetached(Locator::get<OrderViewModel>().getOrder());
    // Another user may have taken the terminal up: the shift tools follow who logged in.
    if (const std::optional<CapabilitiesModel> capabilities = co_await appService().getUserCapabilities()) {
        write_showEndOfShift(capabilities->endOfShift.value_or(false));
        write_showCashierDeposit(capabilities->cashierDeposit.value_or(false));
    }
}

QCoro::Task<> AppViewModel::grantPermission(QString permissionToken)
{
    write_permissionToken(permissionToken);
    auto &orders = Locator::get<OrderViewModel>();
    orders.setTmpToken(permissionToken);

    const QString accessType = orders.accessType().value_or(QString());
    if (accessType == QLatin1String("copyItem")) {
        // Marked before the editor opens (once its product has loaded), so that the order page,
        // which opens the editor after a copy granted without a PIN, does not open it a second
        // time.
        orders.setIsNavigate();
        orders.changeNeedAccess(false);
        const QString productId = orders.productToCopy().value_or(QString());
        // The editor shows the line the product store holds: the product and the line to copy
        // are loaded first. On a wide screen the sheet then stays open after the login has
        // ended; nobody waits for it to close.
        co_await Locator::get<ProductViewModel>().getProductById(QStringLiteral("edit"), productId, orders.cartIdToCopy(), true,
                                                                 false);
    } else if (accessType == QLatin1String("removeItem") || accessType == QLatin1String("updateOrderType")) {
        startDetached(orders.placeOrderWithToken(permissionToken));
    }
}

QCoro::Task<> AppViewModel::initialize()
{
    ActionRun run(this, "initialize");
    write_initializeStarted(true);
    write_isLoading(true);
    ClearOnExit clearFlags([this] {
        write_isLoading(false);
        write_initializeStarted(false);
    });
    write_hasApiUrl(true);
    co_await getInitialData();
    co_await getPreferences();
    write_proceedToApp(true);
    write_selectedIndex(0);
}

QCoro::QmlTask AppViewModel::initializeAsync() { return initialize(); }

QCoro::Task<> AppViewModel::getInitialData()
{
    ActionRun run(this, "getInitialData");
    write_isLoading(true);
    ClearOnExit clearFlags([this] { write_isLoading(false); });

    const std::optional<InitialDataModel> data = co_await appService().getInitialData();
    write_initialData(data);
    if (!data)
        co_return;

    if (const auto limit = start_path::cardPaymentTimeLimit(*data); limit.applies)
        write_cardPaymentTimeLimit(limit.seconds);

    if (!defaultLanguage()) {
        if (const auto language = start_path::branchLanguage(*data)) {
            auth_utils::setLang(*language->code, *language->id);
            write_defaultLanguage(LanguageListModel{language->id, language->code, std::nullopt, std::nullopt});
        }
    }
}

QCoro::Task<> AppViewModel::getPreferences()
{
    ActionRun run(this, "getPreferences");
    const SecureStorage storage;
    write_preferences(storage.getPreferences());
    write_activeNavItems(storage.getNav());
    co_return;
}

QCoro::Task<> AppViewModel::setPreferences(PreferencesModel preferences)
{
    ActionRun run(this, "setPreferences");
    SecureStorage().setPreferences(preferences);
    write_preferences(preferences);
    co_return;
}

QCoro::QmlTask AppViewModel::setPreferencesAsync(const PreferencesModel &preferences) { return setPreferences(preferences); }

QCoro::Task<> AppViewModel::setAppSettings(AppSettingsModel settings)
{
    ActionRun run(this, "setAppSettings");
    SecureStorage().setAppSettings(settings);
    write_appSettings(settings);
    co_return;
}

QCoro::QmlTask AppViewModel::setAppSettingsAsync(const AppSettingsModel &settings) { return setAppSettings(settings); }

void AppViewModel::toggleTheme()
{
    ActionRun run(this, "toggleTheme");
    write_isLoading(true);
    write_isDark(!isDark());
    auth_utils::setTheme(isDark() ? QStringLiteral("dark") : QStringLiteral("light"));
    write_isLoading(false);
}

QCoro::Task<> AppViewModel::updateAppLanguage(int languageId)
{
    ActionRun run(this, "updateAppLanguage");
    write_isLoading(true);
    ClearOnExit clearFlags([this] { write_isLoading(false); });

    const std::optional<QString> code = initialData() ? start_path::languageCode(*initialData(), languageId) : std::nullopt;
    if (!code) {
        qCWarning(lcPellory) << "no language with id" << languageId << "in the branch data";
        co_return;
    }
    // The language id first: everything that follows the texts' switch (lists built from the
    // branch data, the names of records) reads the new language, not the one it replaces.
    const QString id = QString::number(languageId);
    auth_utils::setLang(*code, id);
    write_defaultLanguage(LanguageListModel{id, *code, std::nullopt, std::nullopt});
    Lang::load(LangLocale{*code});

    // The user stays where they are: on an order, its table, its unsent lines and the page are
    // kept, and what was read in the old language is read again in the new one.
    co_await reloadNames();
}

QCoro::Task<> AppViewModel::reloadNames()
{
    auto &tables = Locator::get<TableCategoryViewModel>();
    if (!tables.tableCategories().empty())
        co_await tables.getTableCategories();
    if (tables.selectedTable())
        co_await tables.loadSelectedTableData();

    auto &catalogue = Locator::get<ProductCategoryViewModel>();
    if (!catalogue.productCategories().empty()) {
        const std::optional<QString> openCategory = catalogue.selectedProductCategory();
        co_await catalogue.getProductCategories();
        if (openCategory)
            co_await catalogue.setSelectedProductCategory(*openCategory);
    }
}

QCoro::QmlTask AppViewModel::updateAppLanguageAsync(int languageId) { return updateAppLanguage(languageId); }
