import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pellory

// The table plan from 850 px: the categories on the left (`leftColumnWidth`), the tables in the
// middle under a title and the search field, and an empty panel on the right (`rightColumnWidth`).
Item {
    id: view

    readonly property var preferences: AppViewModel.preferences
    readonly property bool searching: TableCategoryViewModel.isSearching
    readonly property bool showsTables: searching || (TableCategoryViewModel.hasCategoryTables
                                                       && !TableCategoryViewModel.loadingTables
                                                       && !TableCategoryViewModel.isServiceRequestLoading)
    readonly property alias searchField: search

    RowLayout {
        anchors.fill: parent
        spacing: 0

        TableCategoryIndex {
            objectName: "desktopCategoryIndex"
            Layout.preferredWidth: view.preferences.leftColumnWidth ?? 300
            Layout.fillHeight: true
            Layout.margins: 5
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 5
            spacing: 0

            Label {
                objectName: "tablesTitle"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                leftPadding: 8
                verticalAlignment: Text.AlignVCenter
                text: TableCategoryViewModel.selectedTableCategoryName === undefined || view.searching
                      ? Lang.tables : TableCategoryViewModel.selectedTableCategoryName
                color: Theme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }

            TableSearchField {
                id: search

                Layout.fillWidth: true
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 5

                TableCategoryDetails {
                    objectName: "desktopTableDetails"
                    anchors.fill: parent
                    visible: view.showsTables
                }

                LoaderWidget {
                    anchors.centerIn: parent
                    visible: !view.showsTables && TableCategoryViewModel.loadingTables
                }

                Label {
                    objectName: "selectTableCategory"
                    anchors.centerIn: parent
                    visible: !view.showsTables && !TableCategoryViewModel.loadingTables
                    text: Lang.select_table_category
                    color: Theme.onSurface
                    font.pixelSize: 14
                }
            }
        }

        // Empty, as wide as the display settings say.
        Item {
            Layout.preferredWidth: view.preferences.rightColumnWidth ?? 300
            Layout.fillHeight: true
        }
    }
}
