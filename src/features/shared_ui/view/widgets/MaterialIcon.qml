import QtQuick

// One glyph of the compiled-in Material Icons font, by its ligature name ("backspace", "search").
Text {
    property string name
    property real size: 24

    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
