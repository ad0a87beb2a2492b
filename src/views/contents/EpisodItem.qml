import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Norvane

// One episode tile: its still (the series poster while it loads or fails), the watched share as a red
// bar, the "S1 E2" label, minutes, title and overview.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property string fallbackIcon: ""
    property string overview: ""
    property string minutes: ""
    property string label: ""
    property real progress: 0
    property bool selected: false
    property bool watched: false

    signal clicked()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Rectangle {
            id: frame
            Layout.fillWidth: true
            Layout.preferredHeight: width / 1.2
            radius: 8
            color: "#33000000"
            border.width: 2
            border.color: root.selected || pointer.containsMouse ? Theme.textPrimary : Qt.rgba(1, 1, 1, 0.2)

            Item {
                id: pictures
                anchors.fill: parent
                anchors.margins: 2
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle { width: pictures.width; height: pictures.height; radius: 7 }
                }
                Image {
                    anchors.fill: parent
                    source: root.fallbackIcon
                    sourceSize: Qt.size(400, 560)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: still.status !== Image.Ready
                }
                Image {
                    id: still
                    anchors.fill: parent
                    source: root.icon
                    sourceSize: Qt.size(480, 400)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
                // Seen to the end once: a check in the corner.
                Rectangle {
                    visible: root.watched
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 6
                    width: 26
                    height: 26
                    radius: 13
                    color: Qt.rgba(0, 0, 0, 0.6)
                    TintedIcon {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        source: "check_on.png"
                        tint: Theme.textPrimary
                    }
                }
                Rectangle {
                    objectName: "progressBar"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    height: 5
                    width: Math.min(parent.width, 250 * root.progress)
                    color: "red"
                }
            }
        }

        RowLayout {
            spacing: 8
            Rectangle {
                implicitWidth: labelText.implicitWidth + 12
                implicitHeight: labelText.implicitHeight + 4
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.15)
                Text {
                    id: labelText
                    anchors.centerIn: parent
                    text: root.label
                    textFormat: Text.PlainText
                    font: AppFonts.bodySmall
                    color: Theme.textPrimary
                }
            }
            Rectangle { width: 4; height: 4; radius: 2; color: Theme.textSecondary }
            Text {
                text: root.minutes
                textFormat: Text.PlainText
                font: AppFonts.bodySmall
                color: Theme.textSecondary
            }
        }
        Text {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: AppFonts.titleSmall
            color: Theme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            Layout.fillWidth: true
            text: root.overview
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: AppFonts.bodySmall
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
