import QtQuick
import Norvane

// The picture across a detail page under a nearly opaque black veil; nothing while it loads or fails.
Item {
    id: root

    property string source: ""

    Image {
        anchors.fill: parent
        source: root.source
        sourceSize: Qt.size(1280, 720)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.9)
    }
}
