import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellory

// A dense, outlined text field of several lines: shows up to `maxLines` lines and scrolls beyond.
// It is filled once with `initialText` (never put back while it lives), its hint is `hint`, and a
// tap selects its whole text.
Item {
    id: box

    property string initialText: ""
    property string hint: ""
    property int maxLines: 4
    readonly property alias text: area.text
    readonly property alias area: area

    readonly property real lineHeight: fontMetrics.height
    readonly property real shownHeight: Math.min(area.contentHeight, lineHeight * maxLines) + area.topPadding + area.bottomPadding

    implicitWidth: 300
    implicitHeight: Math.max(shownHeight, lineHeight + area.topPadding + area.bottomPadding)

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    DialogFieldFrame {
        anchors.fill: parent
        focused: area.activeFocus
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: width
        contentHeight: area.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        TextArea.flickable: TextArea {
            id: area

            objectName: "multiLineInput"
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignLeft
            placeholderText: box.hint
            color: Theme.onSurface
            placeholderTextColor: Theme.onSurfaceVariant
            font.pixelSize: 14
            topPadding: 10
            bottomPadding: 10
            leftPadding: 12
            rightPadding: 12
            inputMethodHints: Qt.ImhNone
            Material.accent: Theme.primary
            background: null
            Component.onCompleted: text = box.initialText
            // After the field has placed its cursor for the tap.
            onReleased: Qt.callLater(selectAll)
        }
    }
}
