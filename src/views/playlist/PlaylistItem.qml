import QtQuick
import Norvane

// One playlist tile: a round face with a music note (a plus sign for the add tile), a check mark on
// the playlist in use, and the name below.
Item {
    id: root

    property string name: ""
    property bool current: false
    property bool isFocused: false
    property bool addTile: false

    signal hovered()
    signal clicked()

    width: 150
    height: 190

    Rectangle {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: 120
        height: 120
        radius: 60
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 2
        border.color: root.isFocused ? Theme.amber : "white"

        Text {
            anchors.centerIn: parent
            text: root.addTile ? "+" : "\u266B"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: root.addTile ? 50 : 70
            color: root.addTile ? "white" : Theme.amber
        }
    }

    Rectangle {
        visible: root.current && !root.addTile
        objectName: "currentMark"
        x: face.x + face.width - width + 2
        y: face.y + 4
        width: 28
        height: 28
        radius: 14
        color: "black"
        Text {
            anchors.centerIn: parent
            text: "\u2714"
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: "#43a047"
        }
    }

    Text {
        anchors.top: face.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignHCenter
        text: root.addTile ? qsTrId("add_playlist") : root.name
        textFormat: Text.PlainText
        font: AppFonts.titleMedium
        color: root.isFocused ? Theme.amber : Theme.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered()
        onClicked: root.clicked()
    }
}
