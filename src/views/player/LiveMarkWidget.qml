import QtQuick
import Norvane

// The red "Live" label; the word is the same in every language.
Rectangle {
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: Theme.error

    Text {
        id: label
        anchors.centerIn: parent
        text: "Live"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Bold
        color: "white"
    }
}
