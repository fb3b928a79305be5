import QtQuick
import QtQuick.Controls
import Pellory

// The title of a section of the product screen.
Label {
    font.pixelSize: 13
    font.bold: true
    font.letterSpacing: 0.5
    color: Theme.primary
    elide: Text.ElideRight
}
