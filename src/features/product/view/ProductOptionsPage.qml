import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellory

// The sections of the product screen over the line the product store holds, shared by the phone
// body (`mobileBody`) and the desktop body, which differ where the flags below say.
Item {
    id: screen

    // Its controls follow the app's scheme in whatever popup or page holds it.
    Material.theme: Theme.isDark ? Material.Dark : Material.Light

    objectName: "productOptionsPage"

    property string mode: "view"
    property bool mobileBody: true
    property bool showAppBar: false
    property string tagText: ""

    signal tagChosen(string tag)
    signal done()

    readonly property var product: ProductViewModel.product
    readonly property var line: ProductViewModel.cartProduct
    readonly property bool dineIn: AppViewModel.mode === AppMode.dineIn
    readonly property var nameEntry: product !== undefined && product.text !== undefined && product.text.length > 0 ? product.text[0] : undefined
    readonly property var lineModifiers: line !== undefined && line.orderProductModifiers !== undefined ? line.orderProductModifiers : []
    readonly property var lineCourse: line !== undefined && line.dineInOrderProductData !== undefined
                                      ? line.dineInOrderProductData.plateOrder : undefined
    readonly property bool hasTag: line !== undefined && line.tagText !== undefined && line.tagText !== ""
    readonly property bool hasComments: line !== undefined && line.comments !== undefined
    // A heading over nothing reads as a missing list: no EXTRAS without extras, at any width.
    readonly property bool showExtras: product !== undefined && product.modifiers !== undefined && product.modifiers.length > 0

    // The sheets hand their text back as their result; a sheet closed otherwise hands nothing.
    function openTags() {
        const start = hasTag ? line.tagText : tagText
        DialogHost.bottomSheetAsync("TagsWidget", { title: Lang.product_tag, tagText: start }).then(tag => {
            if (tag === undefined || tag === null)
                return
            TableCategoryViewModel.addTagToTable(tag)
            ProductViewModel.setTagText(tag)
            screen.tagChosen(tag)
        })
    }

    function openComments() {
        const start = line !== undefined && line.comments !== undefined ? line.comments : ""
        DialogHost.bottomSheetAsync("CommentsWidget", { title: Lang.product_comments, text: start }).then(text => {
            if (text !== undefined && text !== null)
                ProductViewModel.setComments(text)
        })
    }

    // The screen closes first: handing the line on clears the product store, which takes this
    // page down with it.
    function save() {
        const saveMode = mode
        const phoneBody = mobileBody
        done()
        ProductScreen.save(saveMode, phoneBody)
    }

    implicitHeight: (showAppBar ? appBar.height : 0) + sections.implicitHeight + 24 + saveStrip.height

    // A tap outside a text field takes the keyboard focus away.
    MouseArea {
        anchors.fill: parent
        onClicked: screen.forceActiveFocus()
    }

    AppBarWidget {
        id: appBar

        objectName: "productAppBar"
        visible: screen.showAppBar
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? 70 : 0
        page: screen.mode === "edit" ? "productEdit" : "productView"
    }

    Flickable {
        id: scroller

        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // The sections scroll above SAVE, so that it never covers TAG or COMMENTS.
        anchors.bottom: saveStrip.top
        contentHeight: sections.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: sections

            x: 16
            y: 12
            width: scroller.width - 32
            spacing: 10

            // Header: information and name; weight and quantity.
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                ProductTexts {
                    texts: screen.product !== undefined && screen.product.text !== undefined ? screen.product.text : []
                }

                Label {
                    objectName: "productName"
                    Layout.fillWidth: true
                    text: screen.nameEntry !== undefined && screen.nameEntry.text !== undefined ? screen.nameEntry.text : ""
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.onSurface
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                WeightWidget {}

                ProductQuantity {
                    objectName: "productQuantity"
                    quantity: screen.mobileBody && screen.mode === "edit" && screen.line.quantity !== undefined ? screen.line.quantity : 1
                }
            }

            SectionTitle {
                objectName: "sizesTitle"
                visible: screen.product.sizes !== undefined
                text: Lang.product_sizes
            }

            Item {
                visible: screen.product.sizes !== undefined
                Layout.fillWidth: true
                Layout.preferredHeight: 70

                LoaderWidget {
                    anchors.centerIn: parent
                    visible: screen.mobileBody && ProductViewModel.isUpdatingProduct
                }

                Loader {
                    anchors.fill: parent
                    // The phone body waits for the prices of a new order type in place of the sizes.
                    active: screen.product.sizes !== undefined && !(screen.mobileBody && ProductViewModel.isUpdatingProduct)
                    sourceComponent: Sizes {
                        objectName: "sizes"
                        sizes: screen.product.sizes
                        item: screen.product
                        productSizeId: screen.line.productSizeId
                    }
                }
            }

            SectionTitle {
                objectName: "extrasTitle"
                visible: screen.showExtras
                text: Lang.product_extra
            }

            ProductModifiers {
                objectName: "extras"
                visible: screen.showExtras
                Layout.fillWidth: true
            }

            SectionTitle {
                objectName: "optionsTitle"
                visible: screen.lineModifiers.length > 0
                text: Lang.product_options
            }

            ModifiersRemove {
                objectName: "options"
                visible: screen.lineModifiers.length > 0 && !ProductViewModel.isLoading
                Layout.fillWidth: true
                modifiers: screen.lineModifiers
            }

            // Course and order type.
            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                columns: 2
                columnSpacing: 16
                rowSpacing: 6

                SectionTitle {
                    objectName: "plateOrderTitle"
                    visible: screen.dineIn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Lang.product_plate_order
                }

                SectionTitle {
                    objectName: "orderTypeTitle"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Lang.product_pricelist
                }

                Item {
                    visible: !screen.dineIn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }

                Loader {
                    objectName: "plateOrderSlot"
                    visible: screen.dineIn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 40
                    // Every dine-in line gets its course here, on a phone too: a line left
                    // without one could not take a course from the bulk edit later.
                    active: screen.dineIn
                    sourceComponent: PlateOrderWidget {
                        plateOrder: screen.lineCourse !== undefined ? screen.lineCourse : 0
                    }
                }

                OrderTypesWidget {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    orderType: screen.line.orderTypeId
                }
            }

            // TAG (dine-in) and COMMENTS.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: !screen.mobileBody || screen.mode === "view" ? 18 : 4
                spacing: 16

                ProductActionButton {
                    objectName: "tagButton"
                    visible: screen.dineIn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Lang.product_tag
                    filled: screen.hasTag
                    onClicked: screen.openTags()
                }

                ProductActionButton {
                    objectName: "commentsButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Lang.product_comments
                    filled: screen.hasComments
                    onClicked: screen.openComments()
                }

                Item {
                    visible: !screen.dineIn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }

    Item {
        id: saveStrip

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: save.height + 24

        FilledButton {
            id: save

            objectName: "productSave"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: 16
            large: true
            text: screen.mobileBody ? " " + Lang.action_save + " " : Lang.action_save
            onClicked: screen.save()
        }
    }
}
