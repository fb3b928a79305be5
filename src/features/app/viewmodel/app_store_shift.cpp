// The shift tools of the application store: cashier deposit, end of shift, the daily fiscal
// report and the revenue by user. The dialogs that start them close before the back end answers,
// so the deposit and the fiscal report tell their outcome as a notice, the end of shift as a
// log-out (or an error notice when refused), and the revenue calls by their result.
#include "features/app/viewmodel/app_store.h"

#include "core/localization/lang.h"
#include "features/app/service/app_service.h"

#include <QPointer>

namespace {

// The one AppService of the shift tools; it holds no state.
const AppService &appService()
{
    static const AppService service;
    return service;
}

constexpr int noticeDuration = 4000;

SnackMessageModel notice(QString message, bool succeeded)
{
    return SnackMessageModel{std::move(message), succeeded ? QStringLiteral("success") : QStringLiteral("error"), noticeDuration};
}

} // namespace

QCoro::Task<> AppViewModel::cashierDeposit(double amount)
{
    ActionRun run(this, "cashierDeposit");
    QPointer<AppViewModel> self(this);
    const bool deposited = co_await appService().cashierDeposit(amount);
    if (!self)
        co_return;
    // No screen is at hand: the texts come in the accessor's current language.
    const Lang lang = Lang::current();
    setSnackMessage(notice(deposited ? lang.tool_cashier_deposit_success() : lang.tool_cashier_deposit_fail(), deposited));
}

QCoro::QmlTask AppViewModel::cashierDepositAsync(double amount) { return cashierDeposit(amount); }

QCoro::Task<> AppViewModel::endShift()
{
    ActionRun run(this, "endShift");
    QPointer<AppViewModel> self(this);
    const bool ended = co_await appService().endOfShift();
    if (!self)
        co_return;
    if (!ended) {
        // The user stays logged in on the main screen; say so, or a cashier may walk away
        // believing the shift closed.
        setSnackMessage(notice(Lang::current().error_action(), false));
        co_return;
    }
    co_await logOut();
}

QCoro::QmlTask AppViewModel::endShiftAsync() { return endShift(); }

QCoro::Task<> AppViewModel::fiscalReportPrint(QDateTime date)
{
    ActionRun run(this, "fiscalReportPrint");
    QPointer<AppViewModel> self(this);
    const bool printed = co_await appService().fiscalReport(date);
    if (!self)
        co_return;
    const Lang lang = Lang::current();
    setSnackMessage(notice(printed ? lang.tool_friscal_report_print_success() : lang.tool_friscal_report_print_fail(), printed));
}

QCoro::QmlTask AppViewModel::fiscalReportPrintAsync(const QDateTime &date) { return fiscalReportPrint(date); }

QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> AppViewModel::revenueByUser(QDateTime date)
{
    ActionRun run(this, "revenueByUser");
    co_return co_await appService().revenueByUser(date);
}

QCoro::QmlTask AppViewModel::revenueByUserAsync(const QDateTime &date)
{
    return [](AppViewModel *store, QDateTime day) -> QCoro::Task<QVariant> {
        co_return qml::value(co_await store->revenueByUser(day));
    }(this, date);
}

std::array<Money, 7> AppViewModel::revenueTotals(const std::vector<RevenueByUserModel> &rows)
{
    using Field = double RevenueByUserModel::*;
    static constexpr std::array<Field, 7> columns{&RevenueByUserModel::totalAmount,  &RevenueByUserModel::cardAmount,
                                                  &RevenueByUserModel::cashAmount,   &RevenueByUserModel::creditAmount,
                                                  &RevenueByUserModel::depositAmount, &RevenueByUserModel::irisAmount,
                                                  &RevenueByUserModel::tipAmount};
    std::array<Money, 7> totals;
    for (std::size_t column = 0; column < columns.size(); ++column)
        totals[column] = Money::sum(rows, [&](const RevenueByUserModel &row) { return Money::fromDouble(row.*columns[column]); });
    return totals;
}

QCoro::QmlTask AppViewModel::revenueReportAsync(const QDateTime &date)
{
    return [](AppViewModel *store, QDateTime day) -> QCoro::Task<QVariant> {
        const auto rows = co_await store->revenueByUser(day);
        if (!rows)
            co_return QVariant();
        QVariantList totals;
        for (const Money &sum : revenueTotals(*rows))
            totals.append(sum.toDouble());
        co_return QVariantMap{{QStringLiteral("rows"), qml::value(*rows)}, {QStringLiteral("totals"), totals}};
    }(this, date);
}

QCoro::Task<bool> AppViewModel::printRevenueByUser(QDateTime date)
{
    ActionRun run(this, "printRevenueByUser");
    co_return co_await appService().fiscalPrintRevenueByUser(date);
}

QCoro::QmlTask AppViewModel::printRevenueByUserAsync(const QDateTime &date) { return printRevenueByUser(date); }
