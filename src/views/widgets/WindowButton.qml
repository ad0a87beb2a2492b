import QtQuick
import Norvane

// One of the title bar's window buttons, drawn as a white glyph: minimise, maximise, restore, close.
Item {
    id: root

    property string kind: "minimize"
    property color hoverColor: Theme.windowButtonHover
    readonly property bool hovered: pointer.containsMouse

    signal clicked()

    implicitWidth: 46
    implicitHeight: Theme.titleBarHeight

    Rectangle {
        anchors.fill: parent
        color: root.hovered ? root.hoverColor : "transparent"
        Behavior on color { ColorAnimation { duration: 90 } }
    }

    Item {
        id: glyph
        anchors.centerIn: parent
        width: 12
        height: 12

        Rectangle {
            visible: root.kind === "minimize"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1.5
            color: "white"
        }
        Rectangle {
            visible: root.kind === "maximize"
            anchors.fill: parent
            color: "transparent"
            border.color: "white"
            border.width: 1.5
        }
        Item {
            visible: root.kind === "restore"
            anchors.fill: parent
            Rectangle {
                x: 3; y: 0; width: 9; height: 9
                color: "transparent"
                border.color: "white"
                border.width: 1.5
            }
            Rectangle {
                x: 0; y: 3; width: 9; height: 9
                color: Theme.titleBar
                border.color: "white"
                border.width: 1.5
            }
        }
        Repeater {
            model: root.kind === "close" ? [45, -45] : []
            Rectangle {
                required property var modelData
                anchors.centerIn: parent
                width: 16
                height: 1.5
                color: "white"
                rotation: modelData
                antialiasing: true
            }
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
