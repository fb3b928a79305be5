pragma Singleton
import QtQuick
import Pellory

// The shift tools of the Tools entry, for every menu that lists them (the top navigation, the
// menu drawer): which of them the user may use, and one opener per tool. None of them changes the
// page, so none asks AppViewModel.allowNavigate(). The dialogs start their store action and close
// at once; the action tells the outcome as a notice (or, for an accepted end of shift, logs out).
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

    // The openers: each returns a task that completes once its dialog (or sheet) has closed.

    // The end-of-shift confirmation. END SHIFT closes only the dialog: the main screen stays
    // until the back end has accepted and the store logs out.
    function endOfShiftAction() {
        return DialogHost.showDialog("EndOfShiftDialog", {})
    }

    // The cashier-deposit keypad.
    function cashierDeposit() {
        return DialogHost.showDialog("DepositNumpad", {})
    }

    // The daily-fiscal-report day choice.
    function fiscalReport() {
        return DialogHost.showDialog("FiscalReportWidget", {})
    }

    // The revenue by user in the shared bottom sheet.
    function revenueByUser() {
        return DialogHost.bottomSheetAsync("RevenueByUser", {})
    }

    // Opens the tool of `navType`, as a menu entry's tap does; a kind without a tool only shows
    // its `title` as a plain notice.
    function open(navType, title) {
        switch (navType) {
        case "endOfShift":
            return endOfShiftAction()
        case "cashierDeposit":
            return cashierDeposit()
        case "fiscalReport":
            return fiscalReport()
        case "revenueByUser":
            return revenueByUser()
        default:
            AppViewModel.setSnackMessage({ message: title || "", type: "info", duration: 4000 })
            return undefined
        }
    }
}
