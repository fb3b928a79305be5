import QtQuick
import Pellory

// The actions sheet's receipt-language tile. It reads the branch's languages once and keeps the
// language last shown in its dialog for the next opening; the sheet stays open after UPDATE.
InkWellWidget {
    id: tile

    property var languages: []
    property int selectedIndex: 0

    objectName: "receiptLanguageTile"
    hexColor: "#91127f"
    label: Lang.action_receipt_lang
    icon: "group"
    iconSize: 30
    Component.onCompleted: languages = OrderSettingsDialogs.receiptLanguageChoices()
    onTapped: OrderSettingsDialogs.receiptLanguage(languages, selectedIndex).then(result => {
        if (result)
            tile.selectedIndex = result.index
    })
}
