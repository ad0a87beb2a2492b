import QtQuick
import Norvane

// Rating badge of a grid poster, with a heart at the far end when the item is liked.
Item {
    id: root

    property bool liked: false
    property string rating: ""
    property real leftIndent: 0
    property bool showRating: true

    implicitHeight: 28
    implicitWidth: 200

    Rectangle {
        id: badge
        visible: root.showRating
        x: root.leftIndent
        y: 8
        width: 30
        height: 20
        radius: 4
        color: Theme.ratingBadge

        Text {
            anchors.centerIn: parent
            text: UiHelpers.formatRating(root.rating)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Bold
            color: "white"
        }
    }

    TintedIcon {
        visible: root.showRating && root.liked
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        width: 20
        height: 20
        source: "favorite.svg"
        tint: "white"
    }
}
