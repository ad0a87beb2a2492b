import QtQuick
import Norvane

// A movie or series result: the poster above the title, the rating badge over the poster.
Item {
    id: root

    property string imageUrl: ""
    property string title: ""
    property string rating: ""
    property bool liked: false
    property bool selected: false

    signal hovered()
    signal clicked()

    width: 200
    height: 320

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.35)
        border.width: 2
        border.color: root.selected ? "white" : "transparent"
        clip: true

        Item {
            id: picture
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2
            height: parent.height - 48

            DefaultImageWidget {
                anchors.fill: parent
                visible: poster.status !== Image.Ready
                error: poster.status === Image.Error || root.imageUrl.length === 0
            }
            Image {
                id: poster
                anchors.fill: parent
                source: root.imageUrl
                sourceSize.width: 300
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
            }
            LikedWatchdWidget {
                anchors.left: parent.left
                anchors.right: parent.right
                liked: root.liked
                rating: root.rating
                leftIndent: 8
            }
        }
        CardTitle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            text: root.title
            scrolling: root.selected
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
