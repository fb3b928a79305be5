import QtQuick

// Holds the reports page's place; the same text in every language.
Item {
    Text {
        text: "Reports"
    }
}
