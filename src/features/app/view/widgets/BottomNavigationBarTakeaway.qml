import QtQuick
import Pellory

// The takeaway bottom bar: CATALOGUE, ON HOLD, INFO and ORDER (the cart). The destination of
// the page showing is marked; on the takeaway catalogue (page 4) every icon is. The indicator
// sits on the page's destination, or on ON HOLD when the page has none. Taps go to the frame's
// handler through `tapped(id)`.
MobileNavigationBar {
    id: bar

    // The selected page.
    property int index: 0

    readonly property int pagePosition: {
        for (let i = 0; i < destinations.length; ++i) {
            if (destinations[i].id === index)
                return i
        }
        return -1
    }

    destinations: [
        { id: 1, icon: "restaurant", label: Lang.navbar_catalogue },
        { id: 19, icon: "save", label: Lang.navbar_order_onhold },
        { id: 20, icon: "info", label: Lang.order_info },
        { id: 18, icon: "article", label: Lang.navbar_order }
    ]
    isMarked: position => bar.index === MainPage.TableCatalogue || bar.destinations[position].id === bar.index
    indicatorPosition: pagePosition >= 0 ? pagePosition : 1
}
