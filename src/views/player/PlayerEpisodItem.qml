import QtQuick
import Norvane

// One entry of the episode strip: the episode's still (amber border while hovered, white while
// highlighted) and its title scrolling below. A click runs `action`.
Item {
    id: root

    property var episod: null            // episodRef
    property bool highlighted: false
    property var action: null            // function()
    readonly property bool hovered: pointer.containsMouse

    implicitHeight: 160
    implicitWidth: implicitHeight * 1.2

    Rectangle {
        id: frame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: title.top
        anchors.bottomMargin: 6
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.5)
        border.width: 2
        border.color: root.hovered ? Theme.amber : root.highlighted ? "white" : Theme.faintBorder
        clip: true

        Image {
            id: still
            anchors.fill: parent
            anchors.margins: 2
            source: root.episod && root.episod.icon.length > 0 ? root.episod.icon : ""
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            visible: status === Image.Ready
        }
        DefaultImageWidget {
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            visible: still.status !== Image.Ready
            error: still.status === Image.Error
            fit: Image.PreserveAspectFit
        }
    }

    MarqueeText {
        id: title
        objectName: "episodTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 22
        text: root.episod ? root.episod.title : ""
        font: AppFonts.style(AppFonts.fontWeightBold, 14, 0.4)
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (typeof root.action === "function")
                root.action()
        }
    }
}
