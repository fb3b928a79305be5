/*
 * Wraps the back-end calls for login, start-up data, cashier shifts and fiscal reports as
 * coroutines. Each call builds a JSON body if it needs one, awaits apiClient(), and reduces the
 * answer to a parsed model or to a plain success flag. Of these methods login() alone also hands
 * its outcome to the session as the auth error, passing none on success.
 */
#include "features/app/service/app_service.h"

#include "core/helpers/json.h"
#include "core/helpers/money.h"
#include "core/localization/lang.h"
#include "core/network/api_client.h"
#include "core/network/api_context.h"
#include "core/network/response_readers.h"
#include "core/network/wire_failure.h"

#include <QLocale>

namespace {

// Without a session the outcome is dropped.
void reportAuthError(const std::optional<QString> &error)
{
    if (ApiSession *session = api_context::session())
        session->setAuthError(error);
}

// The time of day goes along with the day; nothing here cuts it to midnight.
Json dateBody(const QDateTime &date)
{
    Json body = Json::object();
    body["Date"] = AppService::dateText(date);
    return body;
}

// The AuthModel of a login answer; none when it holds no usable token or is not readable.
std::optional<AuthModel> authOf(const Json &answer)
{
    if (!answer.is_object())
        return std::nullopt;
    AuthModel auth;

    // Missing or null rights leave the default list, but rights that are present and unreadable
    // reject the whole login. The settings below follow the same rule.
    if (const auto rights = answer.find("UserRights"); rights != answer.end() && !rights->is_null()) {
        auto texts = json::textList(*rights);
        if (!texts)
            return std::nullopt;
        auth.userRights = std::move(*texts);
    }
    if (const auto settings = answer.find("UserSettings"); settings != answer.end() && !settings->is_null()) {
        auto list = record::readList<UserSettingsModel>(*settings);
        if (!list)
            return std::nullopt;
        auth.userSettings = std::move(*list);
    }
    // The token is the one required field; the names after it may be absent.
    const auto token = json::textAt(answer, "AccessToken");
    if (!token || token->isEmpty())
        return std::nullopt;
    auth.accessToken = *token;
    auth.fullName = json::textAt(answer, "FullName");
    auth.branchName = json::textAt(answer, "BranchName");
    return auth;
}

// What the PIN entry shows for a login that failed, in the user's language: a PIN the back end
// does not know (400, 401 or 404), why no answer came, or that the action could not be completed.
// The back end's error code and Qt's message go to the log only.
QString loginFailureText(const ClientResponseModel &response)
{
    // A response without a status becomes 0, which matches no PIN case, so wire_failure picks the
    // text.
    const int status = response.statusCode.value_or(0);
    // 401 has to be caught here, as wire_failure would take it for an ended session, while at
    // login it means a wrong PIN.
    if (status == 400 || status == 401 || status == 404)
        return Lang::current().wrong_pin();
    return wire_failure::text(wire_failure::of(response), Lang::current().error_action());
}

} // namespace

// No zone or offset is written, so the text holds only the clock time of `date`: seven minutes
// past nine gives 09:07:00.
QString AppService::dateText(const QDateTime &date)
{
    // The C locale, whatever the default: the back end reads ASCII digits only.
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Returns a model only for a successful answer that authOf() accepts; the other paths return none
// and give the session a reason.
QCoro::Task<std::optional<AuthModel>> AppService::login(QString deviceId, QString deviceName, QString pin) const
{
    Json body = Json::object();
    body["pin"] = pin;
    body["deviceName"] = deviceName;
    body["deviceId"] = deviceId;
    const ClientResponseModel response = co_await apiClient(QStringLiteral("POST"), QStringLiteral("User/loginWithPin"), body);
    if (!response.succeeded()) {
        reportAuthError(loginFailureText(response));
        co_return std::nullopt;
    }
    std::optional<AuthModel> auth = authOf(response.body());
    reportAuthError(auth ? std::nullopt : std::optional(QStringLiteral("no access token")));
    co_return auth;
}

QCoro::Task<std::optional<CapabilitiesModel>> AppService::getUserCapabilities() const
{
    const ClientResponseModel response = co_await apiClient(QStringLiteral("GET"), QStringLiteral("User/GetUserCapabilities"));
    co_return response::readBody<CapabilitiesModel>(response);
}

QCoro::Task<std::optional<InitialDataModel>> AppService::getInitialData() const
{
    const ClientResponseModel response = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Initialize"));
    co_return response::readBody<InitialDataModel>(response);
}

QCoro::Task<bool> AppService::cashierDeposit(double amount) const
{
    Json body = Json::object();
    // The amount goes through Money, so the body carries that type's JSON form and not the raw
    // double.
    body["CashAmount"] = Money::fromDouble(amount).toJson();
    const ClientResponseModel response = co_await apiClient(QStringLiteral("POST"), QStringLiteral("User/CashierDeposit"), body);
    co_return response.succeeded();
}

QCoro::Task<bool> AppService::endOfShift() const
{
    const ClientResponseModel response = co_await apiClient(QStringLiteral("GET"), QStringLiteral("User/CashierLogout"));
    // The caller learns only whether the call succeeded; the reason for a failure is not passed
    // on.
    co_return response.succeeded();
}

QCoro::Task<bool> AppService::fiscalReport(QDateTime date) const
{
    const ClientResponseModel response =
        co_await apiClient(QStringLiteral("POST"), QStringLiteral("FiscalReport/PrintDailyFiscalReport"), dateBody(date));
    co_return response.succeeded();
}

QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> AppService::revenueByUser(QDateTime date) const
{
    const ClientResponseModel response =
        co_await apiClient(QStringLiteral("POST"), QStringLiteral("FiscalReport/RevenueByUser"), dateBody(date));
    // Unlike the printing calls around it, this one hands the rows back to the caller.
    co_return response::readBodyList<RevenueByUserModel>(response);
}

QCoro::Task<bool> AppService::fiscalPrintRevenueByUser(QDateTime date) const
{
    const ClientResponseModel response =
        co_await apiClient(QStringLiteral("POST"), QStringLiteral("FiscalReport/PrintRevenueByUser"), dateBody(date));
    co_return response.succeeded();
}
