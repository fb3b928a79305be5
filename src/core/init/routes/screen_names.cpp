/*
 * Holds the names of the screens that may be opened and answers whether a given name is among
 * them. The list is built and sorted once, on first use, and stays unchanged afterwards, so a
 * lookup can use binary search. DialogHost asks here before it emits a request for a screen given
 * by name.
 */
#include "core/init/routes/screen_names.h"

#include <algorithm>

// Errors only: an unknown screen is a fault in every build.
Q_LOGGING_CATEGORY(lcScreens, "pellory.screens", QtWarningMsg)

namespace screen_names {

// Returns a reference to the one list, which lives until the process ends. isKnown depends on
// this: it takes its begin and end from two separate calls, and both must point into the same
// list.
const QStringList &all()
{
    static const QStringList names = [] {
        // Entries may be added in any order, as the sort below arranges them. A new screen needs
        // its name here, or DialogHost refuses to open it by name.
        QStringList list = {
            // routes
            QStringLiteral("ApiUrlView"),
            QStringLiteral("AppView"),
            QStringLiteral("AuthView"),
            QStringLiteral("InitView"),
            QStringLiteral("OrderSettingsView"),
            QStringLiteral("OrderView"),
            QStringLiteral("PaymentView"),
            QStringLiteral("ProductCategoriesView"),
            QStringLiteral("ProductView"),
            QStringLiteral("TableCategoriesView"),
            // dialogs and sheets
            QStringLiteral("ActionMerge"),
            QStringLiteral("ActionMove"),
            QStringLiteral("ActionSplit"),
            QStringLiteral("CancelOrderAlert"),
            QStringLiteral("CommentsWidget"),
            QStringLiteral("ConfirmNavigate"),
            QStringLiteral("CreateCustomer"),
            QStringLiteral("DeleteSentLinesDialog"),
            QStringLiteral("DepositNumpad"),
            QStringLiteral("DeviceSettings"),
            QStringLiteral("EditCustomer"),
            QStringLiteral("EndOfShiftDialog"),
            QStringLiteral("FiscalReportWidget"),
            QStringLiteral("LinkCustomer"),
            QStringLiteral("LogOutConfirm"),
            QStringLiteral("MenuEditor"),
            QStringLiteral("ModalOrderTag"),
            QStringLiteral("ModalOrderType"),
            QStringLiteral("ModalPlateOrder"),
            QStringLiteral("NotAvailable"),
            QStringLiteral("OnholdList"),
            QStringLiteral("OrderCommentsAlert"),
            QStringLiteral("OrderCustomerSheet"),
            QStringLiteral("OrderDiscount"),
            QStringLiteral("OrderSettingsMobileView"),
            QStringLiteral("OrderTypeAlert"),
            QStringLiteral("PartialPayment"),
            QStringLiteral("PaymentConfirmDialog"),
            QStringLiteral("PersonsAlert"),
            QStringLiteral("ProductBottomSheet"),
            QStringLiteral("ProductDesktopView"),
            QStringLiteral("ProductInfo"),
            QStringLiteral("ReceiptAlert"),
            QStringLiteral("ReceiptLanguageAlert"),
            QStringLiteral("ResetAppDialog"),
            QStringLiteral("RevenueByUser"),
            QStringLiteral("SelectedLinesActions"),
            QStringLiteral("TableNameAlert"),
            QStringLiteral("TagBottomSheet"),
            QStringLiteral("TagsWidget"),
            QStringLiteral("TakeawayNewOrderDialog"),
            QStringLiteral("TakeawayOrderConfirm"),
            QStringLiteral("UpdateOrderTag"),
            QStringLiteral("UpdatePlateOrder"),
            QStringLiteral("ViewSettings"),
            QStringLiteral("WeightDialog"),
        };
        // The binary search in isKnown needs this order and would miss listed names without it.
        // Sorting also merges the two groups: "ActionMerge" lands ahead of "ApiUrlView", because
        // "c" comes before "p".
        std::sort(list.begin(), list.end());
        return list;
    }();
    return names;
}

// The match is exact and case-sensitive: "OrderView" is found, while "orderview", "Order" and an
// empty name are not.
bool isKnown(const QString &name) { return std::binary_search(all().cbegin(), all().cend(), name); }

} // namespace screen_names
