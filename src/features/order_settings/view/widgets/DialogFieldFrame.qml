import QtQuick
import Pellory

// The outline behind the order dialogs' text fields: the surface colour, a thin outline that
// turns primary and thicker while the field has focus.
Rectangle {
    property bool focused: false

    implicitHeight: 40
    radius: 4
    color: Theme.surface
    border.color: focused ? Theme.primary : Theme.outline
    border.width: focused ? 2 : 1
}
