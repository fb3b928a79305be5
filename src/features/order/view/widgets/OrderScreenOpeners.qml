import QtQuick
import Pellory

// The sheets the dine-in order screens open that belong to other screens still to come: the
// customer link and edit sheets and the order-settings sheet. Each opens its screen in the shared
// bottom sheet once the build has it, else a stand-in that names it.
QtObject {
    function sheet(screen, properties, enableDrag) {
        if (Qt.createComponent("qrc:/Pellory/" + screen + ".qml").status === Component.Ready)
            return DialogHost.bottomSheetAsync(screen, properties, enableDrag)
        return DialogHost.bottomSheetAsync("SheetStandIn", { screenName: screen }, enableDrag)
    }

    // Links a customer to the selected table's order (also when one is linked already).
    function linkCustomer() {
        return sheet("LinkCustomer", {}, true)
    }

    // The editor of a linked customer, in its company or individual form; not draggable.
    function editCustomer(isCompany, customer, customerId) {
        return sheet("EditCustomer", { customerType: isCompany ? "company" : "individual", customer: customer,
                                       customerId: customerId }, false)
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
