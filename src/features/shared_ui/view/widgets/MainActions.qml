pragma Singleton

import QtQuick

// The main actions on screen (PLACE ITEMS, PAYMENT, the payment page's pay button): the items a
// floating notice must leave tappable. An action adds itself when made and leaves when destroyed;
// the snack-bar queue lifts its bar above whichever of them shows under it.
QtObject {
    // The registered items, visible or not; a new list on each change, so that bindings follow.
    property var items: []

    function register(item) {
        if (item && items.indexOf(item) < 0)
            items = items.concat([item])
    }

    function unregister(item) {
        const at = items.indexOf(item)
        if (at >= 0)
            items = items.slice(0, at).concat(items.slice(at + 1))
    }
}
