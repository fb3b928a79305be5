#pragma once
// The back-end calls of the application store: PIN login, the user's capabilities, the branch's
// initial data and the shift tools. Stateless; every method makes one request and turns its
// result into a record, a list, a truth value or none. Nothing here throws for back-end or
// transport failures, and only `login` reports an error text (the session's auth error).
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/revenue_by_user_model.h"
#include "core/models/user/auth_model.h"
#include "core/models/user/capabilities_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class AppService {
public:
    // POST "User/loginWithPin" {"pin", "deviceName", "deviceId"}. A success with a non-empty
    // "AccessToken" gives the AuthModel and clears the auth error; one without gives none and
    // the auth error "no access token". A failure gives none with an auth error the PIN entry can
    // show: the back end's "ErrorCode"; without one (or without an address) the message
    // error_action; without an answer the transport failure's text.
    QCoro::Task<std::optional<AuthModel>> login(QString deviceId, QString deviceName, QString pin) const;

    // GET "User/GetUserCapabilities"; none on failure or an unreadable answer.
    QCoro::Task<std::optional<CapabilitiesModel>> getUserCapabilities() const;
    // GET "Initialize"; none on failure or an unreadable answer.
    QCoro::Task<std::optional<InitialDataModel>> getInitialData() const;

    // POST "User/CashierDeposit" {"CashAmount": the amount as a real rounded to cents}.
    QCoro::Task<bool> cashierDeposit(double amount) const;
    // GET "User/CashierLogout".
    QCoro::Task<bool> endOfShift() const;
    // POST "FiscalReport/PrintDailyFiscalReport" {"Date"}.
    QCoro::Task<bool> fiscalReport(QDateTime date) const;
    // POST "FiscalReport/RevenueByUser" {"Date"}: one record per element, in order; an empty list
    // for "[]", none on failure or an unreadable answer.
    QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> revenueByUser(QDateTime date) const;
    // POST "FiscalReport/PrintRevenueByUser" {"Date"}.
    QCoro::Task<bool> fiscalPrintRevenueByUser(QDateTime date) const;

    // "2025-03-01T09:05:00": the date and time as given, without zone or fractions, ASCII digits.
    static QString dateText(const QDateTime &date);
};
