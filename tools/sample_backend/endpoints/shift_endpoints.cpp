/*
 * Handles a cashier's deposit, the end of a shift and the requests for fiscal and revenue reports.
 * Deposits and the end of shift depend on flags of the user, revenue by user on a right, and these
 * are checked before the body is read or the state changed. Only two handlers change the state:
 * one adds a deposit, the other removes a session.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/clock.h"
#include "domain/revenue.h"

namespace endpoints {

namespace {

std::optional<Json> cashierDeposit(RequestContext &c)
{
    const User &user = c.actingUser();
    if (!user.cashierDeposit)
        throw api_error::forbidden(QStringLiteral("CashierDepositNotAllowed"));
    const Cents amount = fields::money(c.bodyObject(), "CashAmount");
    // Refuses 0 as well as negative amounts, so a deposit can only add cash.
    if (amount <= 0)
        throw api_error::badRequest(QStringLiteral("AmountMustBePositive"), QStringLiteral("CashAmount"));
    // The stored deposit and the reply both format c.now, so the client sees exactly the stamp
    // that was kept.
    c.state.deposits.append(Deposit{user.id, amount, clock_text::format(c.now)});
    return Json{{"CashAmount", money::toJson(amount)}, {"DTStamp", clock_text::format(c.now)}};
}

std::optional<Json> endOfShift(RequestContext &c)
{
    if (!c.actingUser().endOfShift)
        throw api_error::forbidden(QStringLiteral("EndOfShiftNotAllowed"));
    // Removes just the session of this request's token. Other sessions of the same user stay, and
    // this client has to log in again to get a new token.
    c.state.sessions.remove(c.token);
    return Json{{"LoggedOut", true}};
}

std::optional<Json> printDailyFiscalReport(RequestContext &c)
{
    const QString day = fields::day(c.bodyObject(), "Date");
    return Json{{"Printed", true}, {"Date", day}};
}

// Shared by the revenue handlers, which call it first, so showing and printing revenue need the
// same right. It returns normally when the user has the right and throws otherwise.
void requireRevenueRight(const RequestContext &c)
{
    if (!c.actingUser().has(rights::revenueByUser))
        throw api_error::forbidden(QStringLiteral("RevenueByUserNotAllowed"));
}

std::optional<Json> revenueByUser(RequestContext &c)
{
    requireRevenueRight(c);
    return revenue::byUser(c.state, fields::day(c.bodyObject(), "Date"));
}

std::optional<Json> printRevenueByUser(RequestContext &c)
{
    requireRevenueRight(c);
    const QString day = fields::day(c.bodyObject(), "Date");
    return Json{{"Printed", true}, {"Date", day}};
}

} // namespace

void registerShift(Router &router)
{
    router.add("POST", QStringLiteral("User/CashierDeposit"), Access::session, cashierDeposit);
    router.add("GET", QStringLiteral("User/CashierLogout"), Access::session, endOfShift);
    router.add("POST", QStringLiteral("FiscalReport/PrintDailyFiscalReport"), Access::session, printDailyFiscalReport);
    router.add("POST", QStringLiteral("FiscalReport/RevenueByUser"), Access::session, revenueByUser);
    router.add("POST", QStringLiteral("FiscalReport/PrintRevenueByUser"), Access::session, printRevenueByUser);
}

} // namespace endpoints
