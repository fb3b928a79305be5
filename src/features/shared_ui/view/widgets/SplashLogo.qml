import QtQuick
import Pellory

// The Pellory mark, drawn in one colour so that each screen can tint it: a plate (a ring) holding
// a bold "P" whose bowl ends in a fork's three tines.
SplashLogoFace {
    id: logo

    property real size: 96

    implicitWidth: size
    implicitHeight: size
    color: "white"
}
