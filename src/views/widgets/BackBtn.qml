import QtQuick
import QtQuick.Shapes
import Norvane

// Borderless back arrow, 35 pixels; click or Enter while focused presses it.
FocusScope {
    id: root

    property string text: ""
    property string icon: ""

    signal pressed()

    activeFocusOnTab: true
    implicitWidth: 45
    implicitHeight: 45

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: pointer.containsMouse || root.activeFocus ? Theme.hoverFill : "transparent"
    }

    Shape {
        anchors.centerIn: parent
        width: 35
        height: 35
        ShapePath {
            strokeColor: Theme.textPrimary
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 28; startY: 17.5
            PathLine { x: 8; y: 17.5 }
            PathMove { x: 17; y: 8 }
            PathLine { x: 7.5; y: 17.5 }
            PathLine { x: 17; y: 27 }
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.pressed()
    }

    Keys.onReturnPressed: root.pressed()
    Keys.onEnterPressed: root.pressed()
}
