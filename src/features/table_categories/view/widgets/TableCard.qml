import QtQuick
import Pellory

// One table of the plan: row `index` of the table list model, drawn as one item
// (TableCardFace), since a plan shows hundreds of cards. A tap opens the table.
TableCardFace {
    required index

    objectName: "tableCard"
}
