import QtQuick
import Qt5Compat.GraphicalEffects
import Norvane

// A packaged picture (bitmap or SVG), optionally recoloured; a transparent tint keeps its own colours.
Item {
    id: root

    property string source: ""
    property color tint: "transparent"
    property int fillMode: Image.PreserveAspectFit

    // The natural size comes from the picture as drawn at its own size: the drawn picture's size
    // follows the item's size, so taking the implicit size from it would feed the size back into itself.
    implicitWidth: natural.implicitWidth
    implicitHeight: natural.implicitHeight

    Image {
        id: natural
        source: Theme.image(root.source)
        visible: false
        asynchronous: false
    }

    Image {
        id: picture
        anchors.fill: parent
        source: Theme.image(root.source)
        fillMode: root.fillMode
        sourceSize: Qt.size(Math.max(1, root.width) * 2, Math.max(1, root.height) * 2)
        smooth: true
        mipmap: true
        asynchronous: false
        visible: !overlay.visible
    }

    ColorOverlay {
        id: overlay
        anchors.fill: picture
        source: picture
        color: root.tint
        cached: true
        visible: root.tint.a > 0 && picture.status === Image.Ready
    }
}
