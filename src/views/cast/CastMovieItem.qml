import QtQuick
import Qt5Compat.GraphicalEffects
import Norvane

// One movie credit: its poster (the default picture while it loads or fails) with the title on a band
// at the bottom; the selected card grows into its padding and has a white border.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property real cardWidth: 200
    property real cardHeight: 280
    property bool selected: false
    property bool large: true

    signal hovered()
    signal clicked()

    width: cardWidth + 10 + 2 * (large ? 10 : 7)
    height: cardHeight + 10 + 10

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: (root.large ? 10 : 7) + (root.selected ? 0 : 5)
        anchors.rightMargin: (root.large ? 10 : 7) + (root.selected ? 0 : 5)
        anchors.topMargin: 5 + (root.selected ? 0 : 5)
        anchors.bottomMargin: 5 + (root.selected ? 0 : 5)
        radius: 8
        color: "#222"
        border.width: 2
        border.color: root.selected ? Theme.textPrimary : "#333"
        Behavior on anchors.leftMargin { NumberAnimation { duration: 100 } }

        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: 2
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle { width: inner.width; height: inner.height; radius: 7 }
            }
            DefaultImageWidget {
                anchors.fill: parent
                visible: poster.status !== Image.Ready
                error: poster.status === Image.Error || root.icon.length === 0
            }
            Image {
                id: poster
                anchors.fill: parent
                source: root.icon
                sourceSize: Qt.size(220, 330)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: root.large ? 50 : 45
                color: Qt.rgba(0, 0, 0, 0.7)
                Text {
                    anchors.fill: parent
                    anchors.margins: 4
                    text: root.title
                    textFormat: Text.PlainText
                    font: AppFonts.titleSmall
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered()
        onClicked: root.clicked()
    }
}
