import QtQuick
import Norvane

// A round button of the player's bars: a drawn symbol (`glyph`) or a packaged picture (`picture`).
Item {
    id: root

    property string glyph: ""
    property string picture: ""
    property real size: 44
    readonly property bool hovered: pointer.containsMouse

    signal clicked()

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.hovered ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
    }
    PlayerGlyph {
        anchors.centerIn: parent
        width: root.size * 0.6
        height: width
        visible: root.glyph.length > 0
        kind: root.glyph
        color: root.hovered ? Theme.amber : Theme.textPrimary
    }
    TintedIcon {
        anchors.centerIn: parent
        width: root.size * 0.6
        height: width
        visible: root.picture.length > 0
        source: root.picture
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
