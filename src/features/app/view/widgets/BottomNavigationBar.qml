import QtQuick
import Pellory

// The dine-in bottom bar: TABLES, CATALOGUE and ORDER, shown in mode "dineIn" on pages 0 to 3.
// With a table chosen (`count` below 0) it marks the destination of the page showing; without
// one it marks the destination at position `count`, whatever page shows, so a tap that cannot
// navigate yet still answers. Taps go to the frame's handler through `tapped(id)`.
MobileNavigationBar {
    id: bar

    // The frame's notIndex while no table is chosen, -1 once one is.
    property int count: 0
    // The selected page.
    property int index: 0

    readonly property bool shown: AppViewModel.mode === AppMode.dineIn && index < MainPage.TableCatalogue
    // Destination ids are their positions. Page 3 (the order actions) has no destination of its
    // own; it belongs to the order, so ORDER stays marked there.
    readonly property int markedPosition: count >= 0 ? count : Math.min(index, 2)

    visible: shown
    implicitHeight: shown ? 65 : 0
    destinations: [
        { id: 0, icon: "table_restaurant", label: Lang.navbar_tables },
        { id: 1, icon: "restaurant", label: Lang.navbar_catalogue },
        { id: 2, icon: "article", label: Lang.navbar_order }
    ]
    isMarked: position => position === bar.markedPosition
    indicatorPosition: markedPosition
}
