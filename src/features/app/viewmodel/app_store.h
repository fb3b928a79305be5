#pragma once
// The application-wide store: login state, start-up step, service mode and page, theme, branch
// data, local settings, pinned navigation items, device identity and the pending notice.
#include "core/constants/auth_enums.h"
#include "core/helpers/money.h"
#include "core/init/di/store.h"
#include "core/models/app/app_settings_model.h"
#include "core/models/app/language_list_model.h"
#include "core/models/app/preferences_model.h"
#include "core/models/app/snack_message_model.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/revenue_by_user_model.h"
#include "core/models/user/auth_model.h"
#include "core/network/api_context.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QJSValue>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>

class QQmlEngine;
class QJSEngine;

class AppViewModel : public Store, public ApiSession {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(bool, isAuth, false)
    PELLORY_OPTIONAL_STATE(QString, apiUrl)
    PELLORY_OPTIONAL_STATE(QString, token)
    PELLORY_STATE(bool, isOffline, false)
    PELLORY_STATE(bool, apiUrlIsHealthy, false)
    PELLORY_OPTIONAL_STATE(QString, authError)
    PELLORY_OPTIONAL_STATE(QString, permissionToken)
    PELLORY_STATE(bool, accessGranted, false)
    PELLORY_OPTIONAL_STATE(QString, pinError)
    PELLORY_OPTIONAL_STATE(AuthSteps, step)
    PELLORY_OPTIONAL_STATE(AuthMessages, stepMessage)
    PELLORY_STATE(QString, fullName, QString())
    PELLORY_STATE(QString, branchName, QString())
    PELLORY_STATE(QString, mode, QStringLiteral("dineIn"))
    PELLORY_STATE(int, selectedIndex, 0)
    PELLORY_STATE(bool, appIsLoading, false)
    PELLORY_STATE(bool, isLoading, false)
    PELLORY_STATE(bool, isDark, false)
    PELLORY_OPTIONAL_STATE(InitialDataModel, initialData)
    PELLORY_STATE(bool, loadingInitialData, false)
    PELLORY_STATE(bool, hasApiUrl, false)
    PELLORY_STATE(bool, mustRefresh, false)
    PELLORY_STATE(QString, version, QString())
    PELLORY_STATE(bool, proceedToApp, false)
    PELLORY_STATE(bool, initializeStarted, false)
    PELLORY_OPTIONAL_STATE(QString, page)
    PELLORY_STATE(bool, showNotAvailable, false)
    PELLORY_STATE(bool, isGroupMode, true)
    PELLORY_STATE(QString, groupType, QStringLiteral("time"))
    PELLORY_STATE(bool, waitingToDelete, false)
    PELLORY_STATE(QString, orderSettingsAction, QStringLiteral("main"))
    PELLORY_STATE(QStringList, breadcrumbs, QStringList())
    PELLORY_OPTIONAL_STATE(SnackMessageModel, snackMessage)
    PELLORY_OPTIONAL_STATE(LanguageListModel, defaultLanguage)
    PELLORY_OPTIONAL_STATE(QList<int>, activeNavItems)
    PELLORY_STATE(bool, shouldRefresh, false)
    PELLORY_OPTIONAL_STATE(QString, deviceName)
    PELLORY_OPTIONAL_STATE(QString, deviceId)
    PELLORY_STATE(QStringList, userRights, QStringList())
    PELLORY_STATE(AppSettingsModel, appSettings, initialAppSettings())
    PELLORY_STATE(PreferencesModel, preferences, initialPreferences())
    PELLORY_STATE(bool, isMobile, false)
    PELLORY_STATE(bool, isLoadingNav, false)
    PELLORY_STATE(bool, allowDiscounts, false)
    PELLORY_STATE(bool, showEndOfShift, false)
    PELLORY_STATE(bool, showCashierDeposit, false)
    PELLORY_STATE(QString, latestVersion, QString())
    PELLORY_OPTIONAL_STATE(int, cardPaymentTimeLimit)
    // The back end ended the login (a 401 after it): the main screen asks for the PIN again over
    // everything, and the open table, its unsent lines and the takeaway cart wait in the stores.
    PELLORY_STATE(bool, sessionEnded, false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit AppViewModel(QObject *parent);
    static AppViewModel *create(QQmlEngine *, QJSEngine *);

    // The session the request function reads at every call.
    std::optional<QString> requestBaseUrl() const override { return m_apiUrl; }
    std::optional<QString> requestLoginToken() const override { return m_token; }
    std::optional<QString> sessionLanguageId() const override;
    const InitialDataModel *sessionInitialData() const override;
    // A 401 to a call under the current login ends the session (sessionEnded); one under a login
    // already replaced changes nothing.
    void loginRefused(const QString &token) override;

    // Small actions.
    Q_INVOKABLE void setOrderSettingAction();
    Q_INVOKABLE void removePermissionToken();
    void setAuthError(const std::optional<QString> &error) override;
    Q_INVOKABLE void setAuthError(const QVariant &error);
    void setSnackMessage(const std::optional<SnackMessageModel> &message);
    Q_INVOKABLE void setIsMobile(bool isMobile);
    Q_INVOKABLE void resetProceedToApp();
    // These four keep nothing: no screen reads what they would record.
    Q_INVOKABLE void setIsLoading(bool isLoading);
    Q_INVOKABLE void setPinError(const QVariant &error);
    Q_INVOKABLE void setIsOffline(bool isOffline);
    Q_INVOKABLE void setPage(const QString &page);

    // The chosen language's back-end id, or `fallback` when none is chosen (or it is not a number).
    int defaultLanguageId(int fallback) const;

    static AppSettingsModel initialAppSettings();
    static PreferencesModel initialPreferences();

    // ---- Start path: address, PIN login, initial data, settings, theme, language --------------
    // (app_store_start.cpp)
    // `step` and `stepMessage` as QML can compare them: the member's name ("setApiUrl",
    // "loginWrongPin"), "" while none is set.
    Q_PROPERTY(QString stepName READ stepName NOTIFY stepChanged STORED false)
    Q_PROPERTY(QString stepMessageName READ stepMessageName NOTIFY stepMessageChanged STORED false)
public:
    QString stepName() const;
    QString stepMessageName() const;

    // Reads the stored settings and decides, after 1 s (and 500 ms more), between the address
    // form and the PIN entry. Sends nothing to the back end.
    QCoro::Task<> initAuth();
    Q_INVOKABLE QCoro::QmlTask initAuthAsync();
    // Accepts an address that parses as an absolute URI without a fragment; never contacts it.
    QCoro::Task<> validateApiUrl(QString address);
    Q_INVOKABLE QCoro::QmlTask validateApiUrlAsync(const QString &address);
    // A PIN login ("login", any kind but "requestAccess") or a supervisor's permission
    // ("requestAccess"). Gives whether the attempt succeeded, for the PIN entry that started it.
    // While sessionEnded, a login takes the session up again where it was (resumeSession); a
    // wrong PIN then leaves the user on the main screen, asked again.
    QCoro::Task<bool> login(QString loginType, QString pin);
    Q_INVOKABLE QCoro::QmlTask loginAsync(const QString &loginType, const QString &pin);
    // Loads the branch data and the display settings again (the main screen opened without them).
    QCoro::Task<> initialize();
    Q_INVOKABLE QCoro::QmlTask initializeAsync();
    QCoro::Task<> getInitialData();
    QCoro::Task<> getPreferences();
    QCoro::Task<> setPreferences(PreferencesModel preferences);
    Q_INVOKABLE QCoro::QmlTask setPreferencesAsync(const PreferencesModel &preferences);
    QCoro::Task<> setAppSettings(AppSettingsModel settings);
    Q_INVOKABLE QCoro::QmlTask setAppSettingsAsync(const AppSettingsModel &settings);
    Q_INVOKABLE void toggleTheme();
    // `languageId` is the back-end id of one of the branch data's languages; any other id
    // changes nothing. The page, the chosen table and its lines stay; the table plan, the chosen
    // table and the catalogue are read again in the new language where they were held.
    QCoro::Task<> updateAppLanguage(int languageId);
    Q_INVOKABLE QCoro::QmlTask updateAppLanguageAsync(int languageId);

private:
    // Reads again, in the current language, the names the stores hold: the table plan, the
    // chosen table and the catalogue (with its open category).
    QCoro::Task<> reloadNames();
    // Hands a supervisor's permission token to the order store and continues what it asked for.
    QCoro::Task<> grantPermission(QString permissionToken);
    // A good PIN after the back end ended the session: the new login takes the old one's place
    // and the user is back where they were (page, mode, table, lines and cart untouched).
    QCoro::Task<> resumeSession(AuthModel auth);
    // A log-out has opened the start screen again: its start path asks for the PIN without its
    // pauses (once).
    bool m_backFromLogOut = false;

public:
    // ---- end of the start path -----------------------------------------------------------------


    // --- Pages, modes, navigation items, log-out and app reset (app_store_pages.cpp) ---
    // Shows page `index` of the main screen after loading what it shows. On larger screens a
    // request for the takeaway catalogue (4) shows 1, and one for the catalogue (1) outside
    // takeaway shows the table's order beside the catalogue (4).
    QCoro::Task<> setSelectedIndex(int index);
    Q_INVOKABLE QCoro::QmlTask setSelectedIndexAsync(int index);
    // Whether the catalogue page (1) shows the chosen table's order beside it: on larger
    // screens, outside takeaway.
    bool catalogueShowsTableOrder() const;
    // The page of a table just opened: the catalogue (1) as setSelectedIndex shows it, with the
    // table's order beside it that `orderLoad` (already started) is loading; the page is busy
    // until that load ends. Where the catalogue shows no order, `orderLoad` runs on its own.
    QCoro::Task<> showOpenedTable(QCoro::Task<> orderLoad);
    QCoro::Task<> setMode(QString mode);
    Q_INVOKABLE QCoro::QmlTask setModeAsync(const QString &mode);
    // Into takeaway: starts the catalogue page while the old mode still holds.
    QCoro::Task<> changeMode();
    Q_INVOKABLE QCoro::QmlTask changeModeAsync();
    // How a navigate() call ended.
    enum NavigationOutcome {
        Switched,   // nothing was at stake: the page switched at once
        Confirmed,  // the unsent lines were at stake, CONTINUE dropped them and the page switched
        Refused,    // the unsent lines were at stake and the user stayed (CANCEL, a tap beside)
    };
    Q_ENUM(NavigationOutcome)

    // The one way a control changes the main screen's page: the top navigation, the menu drawer,
    // the bottom bars, the app bar, the breadcrumbs and the order screens all call it, and none
    // of them asks allowNavigate() or opens ConfirmNavigate itself.
    //
    //     QML:  AppViewModel.navigateAsync(MainPage.Receipts)
    //           AppViewModel.navigateAsync(MainPage.Catalogue, AppMode.takeaway)
    //           AppViewModel.navigateAsync(MainPage.TablePlan, AppMode.dineIn,
    //                                      () => TableCategoryViewModel.resetTableCategory())
    //           ... .then(outcome => { if (outcome === AppViewModel.Refused) ... })
    //     C++:  co_await app.navigate(main_page::DineInOrder);
    //
    // `page` is the page to show (setSelectedIndex: some pages load first, and on wider screens 1
    // and 4 trade places). `mode`, when not empty, is set first (setMode, not awaited): "dineIn"
    // or "Takeaway". `beforeSwitch` runs just before the page switches, whichever way the switch
    // comes about; it is never run when the user stays.
    //
    // The rule: a move that leaves the chosen dine-in table's order (another flow, or any page but
    // the table's own catalogue, order and order actions) while that order holds unsent lines
    // (allowNavigate() false) asks first with ConfirmNavigate. CONTINUE drops the unsent lines
    // and switches; CANCEL, or a tap beside the dialog, changes nothing. Every other move
    // switches at once.
    //
    // Completes when the page has switched (after its reload), or as soon as the user stays.
    QCoro::Task<NavigationOutcome> navigate(int page, QString mode = {}, std::function<void()> beforeSwitch = {});
    Q_INVOKABLE QCoro::QmlTask navigateAsync(int page, const QString &mode = QString(),
                                             const QJSValue &beforeSwitch = QJSValue());

    // A tap on a plain item of the top navigation or the menu drawer (nav_constants::topNav):
    // 1 the takeaway catalogue in mode "Takeaway", 0 the table plan in mode "dineIn" with the
    // table category forgotten, any other id the page of that id. Through navigate().
    QCoro::Task<NavigationOutcome> openNavItem(int id);
    Q_INVOKABLE QCoro::QmlTask openNavItemAsync(int id);

    // False while the chosen dine-in table's local order holds unsent lines; navigate() then asks
    // before it leaves the table.
    Q_INVOKABLE bool allowNavigate();
    // Drops the unsent lines of the chosen table's local order, whatever the mode.
    Q_INVOKABLE void removeUnsentProducts();
    // Pins or unpins a top-navigation item; returns at once, the list changes 200 ms later.
    QCoro::Task<> updateActiveNav(int id);
    Q_INVOKABLE QCoro::QmlTask updateActiveNavAsync(int id);
    // Back to the start screen; the login tokens go with the user.
    QCoro::Task<> logOut();
    Q_INVOKABLE QCoro::QmlTask logOutAsync();
    // The app reset: forgets the session and every local setting but the device id.
    Q_INVOKABLE void deleteStorage();
    // A notice from QML: {message, type, duration}; null or undefined clears it.
    Q_INVOKABLE void setSnackMessage(const QVariant &message);

private:
    // setSelectedIndex, with the order load of the table's catalogue page when one is running.
    QCoro::Task<> switchPage(int index, std::optional<QCoro::Task<>> orderLoad);
    QCoro::Task<> applyActiveNav(int id, QList<int> stored);
    // Shows ConfirmNavigate for a move to `page` in `mode`; true when the user chose CONTINUE.
    QCoro::Task<bool> confirmLeavingOrder(int page, QString mode);
    // Counts the page switches started, so that a slow one can tell that another came after it.
    quint64 m_pageSwitches = 0;

public:
    // --- end of pages, modes and navigation items ---

    // ---- Back buttons, breadcrumbs and the dine-in bottom bar (app_store_back.cpp) --------
    // The views report the tap; these decide where it leads and go there through navigate(), so
    // a move that would drop the table's unsent lines asks first. Each completes when its move does.
    //
    //     QML:  AppViewModel.dineInBackAsync(bar.page)
    //           AppViewModel.openDineInBarItemAsync(id, mark => frame.notIndex = mark)

    // The phone app bar's back button past the table plan in dine-in, on `screen` ("main",
    // "productView" or "productEdit"). On the main screen: inside a catalogue category the
    // catalogue's category list, else the page before (from the catalogue the table plan), the
    // plan's open category closed on the way. On a product screen over the catalogue with the
    // table's unsent lines at stake: the table plan, asked first. Else a product screen closes,
    // an edited line's copy completed first.
    QCoro::Task<> dineInBack(QString screen);
    Q_INVOKABLE QCoro::QmlTask dineInBackAsync(const QString &screen);
    // The same past the takeaway catalogue: a product screen closes; the cart leads back to the
    // catalogue, the on-hold list and the order info to the cart; any other page stays.
    QCoro::Task<> takeawayBack(QString screen);
    Q_INVOKABLE QCoro::QmlTask takeawayBackAsync(const QString &screen);
    // The wide breadcrumbs' first crumb: the takeaway catalogue in takeaway, else the table plan
    // with its category forgotten.
    QCoro::Task<> openModeCrumb();
    Q_INVOKABLE QCoro::QmlTask openModeCrumbAsync();
    // The table category crumb: the table plan showing that category's tables.
    QCoro::Task<> openTableCategoryCrumb();
    Q_INVOKABLE QCoro::QmlTask openTableCategoryCrumbAsync();
    // BACK beside the wide order actions: the table's order page.
    QCoro::Task<> backToOrder();
    Q_INVOKABLE QCoro::QmlTask backToOrderAsync();
    // A tap on destination `id` of the phone's dine-in bottom bar. Without a chosen table only
    // TABLES leads anywhere: another tap only moves the bar's mark to it (`mark(id)`). Else the
    // page of `id`: just before it shows, the bar gives its own mark up for the page's
    // (`mark(-1)`), and the order actions open on their main list.
    QCoro::Task<> openDineInBarItem(int id, std::function<void(int)> mark = {});
    Q_INVOKABLE QCoro::QmlTask openDineInBarItemAsync(int id, const QJSValue &mark = QJSValue());

    // ---- end of the back buttons and breadcrumbs ------------------------------------------------

    // ---- Settings drawer: the shared log-out rule and the panels' saves ----------------------
    // (app_store_settings.cpp)
    // Whether a log-out must ask first because local work would be lost: in every mode when any
    // table's local order holds an unsent line, else in takeaway when the cart holds an order,
    // and always outside the two flows (delivery, receipts, ...).
    Q_INVOKABLE bool logOutNeedsConfirmation();
    // The LOG OUT entry of both drawers calls this and nothing else: it logs out at once, or
    // opens the confirmation dialog (LogOutConfirm), whose OK calls confirmLogOut.
    Q_INVOKABLE void requestLogOut();
    // Ends the login without waiting: table plan selected, start screen shown, the takeaway
    // cart, the on-hold list and the selection state emptied.
    Q_INVOKABLE void confirmLogOut();
    // The settings panels' saves from QML: the record's fields by name ({itemSize: 120, ...}),
    // a field left out stays unset. A field of the wrong type saves nothing.
    Q_INVOKABLE QCoro::QmlTask savePreferencesAsync(const QVariantMap &fields);
    Q_INVOKABLE QCoro::QmlTask saveAppSettingsAsync(const QVariantMap &fields);
    // ---- end of the settings drawer ------------------------------------------------------------

    // ---- Shift tools: deposit, end of shift, fiscal report, revenue by user --------------------
    // (app_store_shift.cpp). Each makes one back-end call; the dialogs that start them have
    // closed by then, so the outcome reaches the user as a notice, a log-out or a result.
    // Records a cash deposit of `amount` currency units; a notice tells how it went.
    QCoro::Task<> cashierDeposit(double amount);
    Q_INVOKABLE QCoro::QmlTask cashierDepositAsync(double amount);
    // Closes the shift with the back end and logs out; a refusal keeps the user logged in and
    // shows the error_action notice.
    QCoro::Task<> endShift();
    Q_INVOKABLE QCoro::QmlTask endShiftAsync();
    // Has the back end print the daily fiscal report of `date`; a notice tells how it went.
    QCoro::Task<> fiscalReportPrint(QDateTime date);
    Q_INVOKABLE QCoro::QmlTask fiscalReportPrintAsync(const QDateTime &date);
    // The day's revenue per user: a list (empty for a day without any), none on failure.
    QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> revenueByUser(QDateTime date);
    // QML receives an array of revenueByUserModel values, or undefined on failure.
    Q_INVOKABLE QCoro::QmlTask revenueByUserAsync(const QDateTime &date);
    // The column sums of a revenue list, added up in cents in list order: total, card, cash,
    // credit, deposit, Iris and tip.
    static std::array<Money, 7> revenueTotals(const std::vector<RevenueByUserModel> &rows);
    // What the revenue sheet shows of `date`: undefined on failure, else
    // { rows: [revenueByUserModel, ...], totals: [the seven sums as reals] }.
    Q_INVOKABLE QCoro::QmlTask revenueReportAsync(const QDateTime &date);
    // Has the back end print the revenue by user of `date`; true when it accepted.
    QCoro::Task<bool> printRevenueByUser(QDateTime date);
    Q_INVOKABLE QCoro::QmlTask printRevenueByUserAsync(const QDateTime &date);
    // ---- end of the shift tools ------------------------------------------------------------------

protected:
    QStringList secretFields() const override;
};
