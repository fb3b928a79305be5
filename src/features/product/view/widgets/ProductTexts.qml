import QtQuick
import QtQuick.Controls
import Pellory

// The information button of the product screen: opens the product's information in a sheet.
ToolButton {
    id: button

    // The product's texts (textModel values).
    property var texts: []

    objectName: "productInfoButton"
    Accessible.name: "Info"
    contentItem: MaterialIcon {
        name: "info"
        size: 30
        color: Theme.primary
    }
    onClicked: DialogHost.bottomSheetAsync("ProductInfo", { text: button.texts })
}
