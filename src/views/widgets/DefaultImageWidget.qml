import QtQuick
import Norvane

// Placeholder picture of a poster: the default picture while loading, the error picture on failure.
Rectangle {
    id: root

    property color backgroundColor: Qt.rgba(0, 0, 0, 0.5)
    property bool error: false
    property string errorImage: "err_image.png"
    property int fit: Image.Stretch

    color: backgroundColor

    Image {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: root.fit === Image.Stretch ? parent.height : implicitHeight * (width / Math.max(1, implicitWidth))
        source: Theme.image(root.error ? root.errorImage : "def_image.png")
        fillMode: root.fit
        smooth: true
    }
}
