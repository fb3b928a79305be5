import QtQuick
import QtQuick.Controls
import Pellory

// The start screen's settings button once the screen is up (see InitView's header).
ToolButton {
    height: 40
    contentItem: MaterialIcon {
        name: "settings"
        color: Theme.onPrimary
    }
}
