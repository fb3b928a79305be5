import QtQuick
import Pellory

// The name of a table card that runs on (TableCardFace.nameRunsOn), shown as every Text shows
// one: wrapped at word boundaries, its last line cut with "…". The card makes it for itself.
Text {
    required property TableCardFace card

    objectName: "tableName"
    x: 4
    y: card.nameTop
    width: card.width - 8
    visible: card.nameRunsOn
    text: card.name
    textFormat: Text.PlainText
    color: card.isDark ? "white" : "black"
    font.pixelSize: card.fontSize
    font.weight: card.hasTempName ? Font.Normal : Font.Bold
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    maximumLineCount: card.isFree || card.height >= 120 ? 2 : 1
    elide: Text.ElideRight
}
