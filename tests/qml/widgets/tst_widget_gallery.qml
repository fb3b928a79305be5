import QtQuick
import QtTest
import Pellory

// Saves a picture of the shared widgets for review (screenshots/ under the build folder).
Rectangle {
    id: root
    width: 760
    height: 460
    color: Theme.surface

    Row {
        x: 10; y: 10
        spacing: 10
        InkWellWidget { width: 110; height: 110; hexColor: "#3E96B6"; label: "MOVE TABLE"; icon: "swap_horiz"; iconSize: 30 }
        InkWellWidget { width: 110; height: 110; hexColor: "#dddddd"; label: "COMMENTS"; icon: "comment"; iconSize: 25 }
        CardWidget { width: 150; height: 60; color: Theme.surfaceContainerHighest; Text { text: "card" } }
        LoaderWidget { trackColor: Theme.surfaceContainerHighest }
    }
    SearchWidget { x: 10; y: 140; width: 320; isSearching: true }
    SimpleNumPad { x: 350; y: 140; width: 250; height: 300; value: "12" }
    Numeral { x: 620; y: 140; width: 70; height: 70; val: "00"; isNumber: true }
    Numeral { x: 620; y: 220; width: 70; height: 70; val: "€50"; isNumber: true; isHelper: true }

    TestCase {
        name: "WidgetGallery"
        when: windowShown

        function test_saveScreenshot() {
            waitForRendering(root)
            const image = grabImage(root)
            image.save("screenshots/widgets.png")
        }
    }
}
