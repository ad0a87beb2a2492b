import QtQuick
import Norvane

// One poster of the latest rows, three wide to four high: a larger card while selected.
Item {
    id: root

    property string imageUrl: ""
    // Shown over the default picture when the item has no poster (M3U entries often have none).
    property string caption: ""
    property bool selected: false

    signal hovered()
    signal clicked()

    width: height * 3 / 4

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: root.selected ? 10 : 15
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: root.selected ? 5 : 10
        anchors.bottomMargin: anchors.topMargin
        radius: 8
        color: Theme.surface
        border.width: 2
        border.color: root.selected ? "white" : Qt.rgba(1, 1, 1, 0.18)
        clip: true

        Behavior on anchors.leftMargin { NumberAnimation { duration: 120 } }

        DefaultImageWidget {
            anchors.fill: parent
            anchors.margins: 2
            visible: poster.status !== Image.Ready
            error: poster.status === Image.Error || root.imageUrl.length === 0
        }
        Text {
            objectName: "missingPosterCaption"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            visible: poster.status === Image.Error || root.imageUrl.length === 0
            text: root.caption
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: AppFonts.titleSmall
            color: Theme.textPrimary
        }
        Image {
            id: poster
            anchors.fill: parent
            anchors.margins: 2
            source: root.imageUrl
            sourceSize.width: 300
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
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
