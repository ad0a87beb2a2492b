import QtQuick
import QtQuick.Shapes
import Norvane

// The drawn symbols of the player's buttons. Directional ones (previous, next, the 10-second
// steps) follow the reading direction: in a right-to-left layout they are mirrored with the row.
Item {
    id: root

    // play, pause, previous, next, back10, forward10, volumeUp, volumeDown, settings, audio,
    // fullscreen, down
    property string kind: "play"
    property color color: Theme.textPrimary
    readonly property bool directional: ["previous", "next", "back10", "forward10"].indexOf(kind) >= 0

    implicitWidth: 28
    implicitHeight: 28

    transform: Scale {
        origin.x: root.width / 2
        xScale: root.directional && root.LayoutMirroring.enabled ? -1 : 1
    }

    Shape {
        anchors.fill: parent
        visible: root.kind === "play"
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            startX: root.width * 0.25; startY: root.height * 0.15
            PathLine { x: root.width * 0.85; y: root.height * 0.5 }
            PathLine { x: root.width * 0.25; y: root.height * 0.85 }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: root.width * 0.18
        visible: root.kind === "pause"
        Rectangle { width: root.width * 0.2; height: root.height * 0.7; color: root.color; radius: 1 }
        Rectangle { width: root.width * 0.2; height: root.height * 0.7; color: root.color; radius: 1 }
    }
    Shape {
        anchors.fill: parent
        visible: root.kind === "previous" || root.kind === "next"
        // Drawn as "next"; previous is the same picture turned round.
        transform: Scale { origin.x: root.width / 2; xScale: root.kind === "previous" ? -1 : 1 }
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            startX: root.width * 0.2; startY: root.height * 0.2
            PathLine { x: root.width * 0.68; y: root.height * 0.5 }
            PathLine { x: root.width * 0.2; y: root.height * 0.8 }
        }
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            startX: root.width * 0.7; startY: root.height * 0.2
            PathLine { x: root.width * 0.82; y: root.height * 0.2 }
            PathLine { x: root.width * 0.82; y: root.height * 0.8 }
            PathLine { x: root.width * 0.7; y: root.height * 0.8 }
        }
    }
    Item {
        anchors.fill: parent
        visible: root.kind === "back10" || root.kind === "forward10"
        Shape {
            anchors.fill: parent
            transform: Scale { origin.x: root.width / 2; xScale: root.kind === "back10" ? -1 : 1 }
            ShapePath {
                strokeColor: root.color
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: root.width / 2; centerY: root.height / 2
                    radiusX: root.width * 0.42; radiusY: root.height * 0.42
                    startAngle: -60; sweepAngle: 300
                }
            }
            ShapePath {
                fillColor: root.color
                strokeColor: "transparent"
                startX: root.width * 0.62; startY: root.height * 0.02
                PathLine { x: root.width * 0.86; y: root.height * 0.16 }
                PathLine { x: root.width * 0.62; y: root.height * 0.32 }
            }
        }
        Text {
            id: ten
            anchors.centerIn: parent
            // The number reads the same in both directions: undo the symbol's mirroring for it.
            transform: Scale {
                origin.x: ten.width / 2
                xScale: root.directional && root.LayoutMirroring.enabled ? -1 : 1
            }
            text: "10"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: root.height * 0.36
            font.weight: Font.Bold
            color: root.color
        }
    }
    Item {
        anchors.fill: parent
        visible: root.kind === "volumeUp" || root.kind === "volumeDown"
        Rectangle { anchors.centerIn: parent; width: root.width * 0.6; height: 3; radius: 1.5; color: root.color }
        Rectangle {
            anchors.centerIn: parent; width: 3; height: root.height * 0.6; radius: 1.5; color: root.color
            visible: root.kind === "volumeUp"
        }
    }
    Item {
        anchors.fill: parent
        visible: root.kind === "settings"
        Repeater {
            model: 3
            Rectangle {
                required property int index
                x: root.width * 0.15
                y: root.height * (0.25 + index * 0.25) - 1
                width: root.width * 0.7
                height: 2
                color: root.color
                Rectangle {
                    width: 6; height: 6; radius: 3
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width * [0.25, 0.7, 0.45][parent.index] - 3
                    color: root.color
                }
            }
        }
    }
    Shape {
        anchors.fill: parent
        visible: root.kind === "audio"
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            startX: root.width * 0.15; startY: root.height * 0.38
            PathLine { x: root.width * 0.32; y: root.height * 0.38 }
            PathLine { x: root.width * 0.55; y: root.height * 0.18 }
            PathLine { x: root.width * 0.55; y: root.height * 0.82 }
            PathLine { x: root.width * 0.32; y: root.height * 0.62 }
            PathLine { x: root.width * 0.15; y: root.height * 0.62 }
        }
        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width * 0.55; centerY: root.height / 2
                radiusX: root.width * 0.28; radiusY: root.height * 0.28
                startAngle: -45; sweepAngle: 90
            }
        }
    }
    Shape {
        anchors.fill: parent
        visible: root.kind === "fullscreen"
        ShapePath {
            strokeColor: root.color
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: root.width * 0.15; startY: root.height * 0.4
            PathLine { x: root.width * 0.15; y: root.height * 0.15 }
            PathLine { x: root.width * 0.4; y: root.height * 0.15 }
            PathMove { x: root.width * 0.6; y: root.height * 0.15 }
            PathLine { x: root.width * 0.85; y: root.height * 0.15 }
            PathLine { x: root.width * 0.85; y: root.height * 0.4 }
            PathMove { x: root.width * 0.85; y: root.height * 0.6 }
            PathLine { x: root.width * 0.85; y: root.height * 0.85 }
            PathLine { x: root.width * 0.6; y: root.height * 0.85 }
            PathMove { x: root.width * 0.4; y: root.height * 0.85 }
            PathLine { x: root.width * 0.15; y: root.height * 0.85 }
            PathLine { x: root.width * 0.15; y: root.height * 0.6 }
        }
    }
    Shape {
        anchors.fill: parent
        visible: root.kind === "down"
        ShapePath {
            strokeColor: root.color
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: root.width * 0.15; startY: root.height * 0.35
            PathLine { x: root.width * 0.5; y: root.height * 0.7 }
            PathLine { x: root.width * 0.85; y: root.height * 0.35 }
        }
    }
}
