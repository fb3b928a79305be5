import QtQuick
import Pellory

// The receipt-language dialog: UPDATE sets the language the open order's receipt is printed in.
ChoiceAlert {
    objectName: "receiptLanguageAlert"
    title: Lang.action_receipt_lang
    label: Lang.select_invoice_language
    emptyText: Lang.receipt_language_none
    valueKey: "value"
    onConfirmed: choice => OrderSettingsViewModel.updateReceiptLanguageAsync(choice.value)
}
