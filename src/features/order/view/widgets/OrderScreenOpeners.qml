import QtQuick
import Pellory

// The sheets and dialogs of other screens that the dine-in order screens open: the customer link
// and edit dialogs, the bulk edits of the ticked lines and the order-settings sheet. A screen the
// build does not have yet opens as a stand-in that names it.
QtObject {
    function sheet(screen, properties, enableDrag) {
        if (Qt.createComponent("qrc:/Pellory/" + screen + ".qml").status === Component.Ready)
            return DialogHost.bottomSheetAsync(screen, properties, enableDrag)
        return DialogHost.bottomSheetAsync("SheetStandIn", { screenName: screen }, enableDrag)
    }

    // Links a customer to the selected table's order (also when one is linked already).
    function linkCustomer() {
        return CustomerDialogs.link()
    }

    // The editor of a linked customer (a customerModel value), in its company or individual form.
    function editCustomer(customer) {
        return CustomerDialogs.edit(customer)
    }

    // The bulk edit of the ticked lines chosen in the ACTIONS sheet: "plate", "orderType" or "tag".
    function bulkEdit(kind) {
        const screen = kind === "plate" ? "UpdatePlateOrder" : kind === "orderType" ? "UpdateOrderType" : "UpdateOrderTag"
        return DialogHost.bottomSheetAsync("SheetStandIn", { screenName: screen })
    }

    // The order-settings sheet of the open order.
    function orderSettings() {
        OrderSettingsViewModel.setType("main")
        AppViewModel.setOrderSettingAction()
        return sheet("OrderSettingsMobileView", {}, true)
    }
}
