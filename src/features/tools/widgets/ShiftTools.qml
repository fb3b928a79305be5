pragma Singleton
import QtQuick
import Pellory

// The shift tools of the Tools entry, for every menu that lists them (the top navigation, the
// menu drawer): which of them the user may use, and how each opens. None of them changes the
// page, so none asks AppViewModel.allowNavigate().
QtObject {
    // Whether the tool of `navType` is offered to the user. An entry without a tool is allowed;
    // the daily fiscal report (and any other kind) always is.
    function checkAccess(navType) {
        switch (navType) {
        case "endOfShift":
            return AppViewModel.showEndOfShift
        case "cashierDeposit":
            return AppViewModel.showCashierDeposit
        case "revenueByUser":
            return AppViewModel.userRights.indexOf("ShowRevenueByUser") >= 0
        default:
            return true
        }
    }

    // The entries of `children` (navModel values) the user may use, in their order.
    function allowed(children) {
        const tools = []
        for (let i = 0; children && i < children.length; ++i) {
            if (checkAccess(children[i].navType))
                tools.push(children[i])
        }
        return tools
    }

    // Opens the tool of `navType`; a kind without a tool only shows its `title` as a notice.
    function open(navType, title) {
        switch (navType) {
        case "endOfShift":
            DialogHost.showDialog("EndOfShiftDialog", {})
            break
        case "cashierDeposit":
            DialogHost.showDialog("DepositNumpad", {})
            break
        case "fiscalReport":
            DialogHost.showDialog("FiscalReportWidget", {})
            break
        case "revenueByUser":
            DialogHost.bottomSheetAsync("RevenueByUser", {})
            break
        default:
            AppViewModel.setSnackMessage({ message: title || "", type: "" })
            break
        }
    }
}
