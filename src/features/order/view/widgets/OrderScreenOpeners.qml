import QtQuick
import Pellory

// The sheets and dialogs of other screens that the dine-in order screens open: the customer link
// and edit dialogs, the bulk edits of the ticked lines and the order-settings sheet.
QtObject {
    // Links a customer to the selected table's order (also when one is linked already).
    function linkCustomer() {
        return CustomerDialogs.link()
    }

    // The customer linked to the order (its panel with EDIT CUSTOMER), for screens without a
    // customer column beside the order.
    function showCustomer(customerId) {
        return DialogHost.bottomSheetAsync("OrderCustomerSheet", { customerId: customerId })
    }

    // The editor of a linked customer (a customerModel value), in its company or individual form.
    function editCustomer(customer) {
        return CustomerDialogs.edit(customer)
    }

    // The bulk edit of the ticked lines chosen in the ACTIONS sheet: "plate", "orderType" or "tag".
    function bulkEdit(kind) {
        if (kind === "plate")
            return OrderLineDialogs.plateOrder()
        if (kind === "orderType")
            return OrderLineDialogs.orderType()
        return OrderLineDialogs.orderTag()
    }

    // The order-settings sheet of the open order.
    function orderSettings() {
        OrderSettingsViewModel.setType("main")
        AppViewModel.setOrderSettingAction()
        return DialogHost.bottomSheetAsync("OrderSettingsMobileView", {}, true)
    }
}
