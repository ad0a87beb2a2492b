import QtQuick
import Qt5Compat.GraphicalEffects
import Norvane

// One poster of the movie or series grid: the cover through the image cache (decoded at the size it
// is drawn), the rating badge, a heart for favourites and, for movies, how much has been watched.
Item {
    id: root

    property bool isMovie: true
    property string contentId: ""
    property string icon: ""
    property string rating: ""
    property bool liked: false
    property real progress: 0
    property int progressPart: 0
    property int restPart: 10
    property bool selected: false
    property bool large: false

    signal hovered()
    signal clicked()

    readonly property real radius: large ? 10 : 6

    Item {
        id: frame
        anchors.fill: parent
        anchors.margins: root.selected ? 0 : 7

        Item {
            id: picture
            anchors.fill: parent
            anchors.margins: 2
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: picture.width
                    height: picture.height
                    radius: root.radius
                }
            }

            DefaultImageWidget {
                anchors.fill: parent
                visible: cover.status !== Image.Ready
                error: cover.status === Image.Error || root.icon.length === 0
            }

            Image {
                id: cover
                objectName: "contentCover"
                anchors.fill: parent
                source: root.icon
                asynchronous: true
                cache: true
                fillMode: Image.PreserveAspectCrop
                // Decoded at about the largest size a tile is drawn at: a full-size poster per tile
                // would cost megabytes each. The size is fixed so that a tile being laid out does not
                // ask for the picture again at every intermediate size.
                sourceSize.width: 320
                sourceSize.height: 400
                visible: status === Image.Ready
            }

            Row {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 5
                visible: root.isMovie && root.progress > 0
                Rectangle {
                    color: "#e53935"
                    height: parent.height
                    width: parent.width * root.progressPart / Math.max(1, root.progressPart + root.restPart)
                }
            }

            LikedWatchdWidget {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                liked: root.liked
                rating: root.rating
                leftIndent: 10
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: root.radius + 2
            border.width: 2
            border.color: root.selected ? "white" : "transparent"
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
