import QtQuick
import Norvane

// White spinner of twelve fading dots, one turn every 1200 ms, centred in its space.
Item {
    id: root

    property real size: 80
    property real phase: 0

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on phase {
        from: 0
        to: 12
        duration: 1200
        loops: Animation.Infinite
        running: root.visible
    }

    Item {
        anchors.centerIn: parent
        width: root.size
        height: root.size

        Repeater {
            model: 12
            Rectangle {
                required property int index
                readonly property real angle: index * 30
                readonly property real dot: root.size * 0.15
                readonly property real lag: (root.phase - index + 12) % 12
                width: dot
                height: dot
                radius: dot / 2
                color: "white"
                opacity: Math.max(0.15, 1 - lag / 12)
                x: root.size / 2 - dot / 2 + Math.sin(angle * Math.PI / 180) * (root.size / 2 - dot / 2)
                y: root.size / 2 - dot / 2 - Math.cos(angle * Math.PI / 180) * (root.size / 2 - dot / 2)
            }
        }
    }
}
