import QtQuick
import Norvane

// A row with a text and a check mark; the screen decides the checked flag after a press.
Item {
    id: root

    property string text: ""
    property bool checked: false
    readonly property bool hovered: pointer.containsMouse

    signal pressed()

    implicitHeight: 50
    implicitWidth: label.implicitWidth + 20 + 25 + 20

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.hovered ? Theme.hoverFill : "transparent"
    }

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: mark.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.Bold
        color: Theme.textPrimary
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }

    TintedIcon {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25
        source: root.checked ? "check_on.png" : "check_off.png"
        tint: Theme.textPrimary
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.pressed()
    }
}
