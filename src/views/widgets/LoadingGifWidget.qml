import QtQuick
import Norvane

// The splash's loading picture: the logo above the loading animation.
Column {
    id: root

    spacing: 30

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 150
        fillMode: Image.PreserveAspectFit
        source: Theme.image("logo.png")
        sourceSize.height: 300
        smooth: true
    }

    AnimatedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 100
        fillMode: Image.PreserveAspectFit
        source: Theme.image("loading.gif")
        playing: root.visible
        smooth: true
    }
}
