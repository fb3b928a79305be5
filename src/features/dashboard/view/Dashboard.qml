import QtQuick

// Holds the dashboard page's place; the same text in every language.
Item {
    Text {
        text: "Dashboard"
    }
}
