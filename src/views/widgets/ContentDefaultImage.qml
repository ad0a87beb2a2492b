import QtQuick
import Norvane

// Stand-in for a poster on the detail pages: the logo on a translucent grey box.
Item {
    id: root

    property real padding: 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.padding
        color: "#9BB4B0B0"
        radius: 6

        Image {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: parent.height * 0.6
            source: Theme.image("logo.png")
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
