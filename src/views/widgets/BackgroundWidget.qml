import QtQuick
import Qt5Compat.GraphicalEffects
import Norvane

// Frame of every full page: background picture, an optional cover faded into it, the title bar and
// the page content below the bar. A focus scope: the page stack gives the keys to the page as a
// whole, and they reach the part of the page that holds its focus (not the frame itself).
FocusScope {
    id: root

    default property alias child: body.data
    property bool showTitleBar: true
    property bool showBackground: true
    property string coverImage: ""
    property string backgroundImage: ""
    readonly property alias body: body

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Image {
        anchors.fill: parent
        visible: root.showBackground
        source: Theme.image(root.backgroundImage.length > 0 ? root.backgroundImage : "assets/images/bg_settings.png")
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        smooth: true
    }

    // The cover: aligned to the top right, darkened by a diagonal shade and faded out toward the
    // bottom and the left.
    Item {
        id: cover
        visible: root.coverImage.length > 0 && coverPicture.status === Image.Ready
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width * 0.72
        height: parent.height * 0.8

        Image {
            id: coverPicture
            anchors.fill: parent
            source: root.coverImage
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignTop
            asynchronous: true
            cache: true
            visible: false
        }
        LinearGradient {
            id: shade
            anchors.fill: parent
            visible: false
            start: Qt.point(0, height)
            end: Qt.point(width, 0)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.85) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.25) }
            }
        }
        Item {
            id: shaded
            anchors.fill: parent
            visible: false
            layer.enabled: true
            Image {
                anchors.fill: parent
                source: coverPicture.source
                fillMode: Image.PreserveAspectCrop
                verticalAlignment: Image.AlignTop
                asynchronous: true
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                layer.enabled: true
                LinearGradient {
                    anchors.fill: parent
                    start: Qt.point(0, parent.height)
                    end: Qt.point(parent.width, 0)
                    gradient: shade.gradient
                }
            }
        }
        RadialGradient {
            id: fade
            anchors.fill: parent
            visible: false
            horizontalOffset: width / 2
            verticalOffset: -height / 2
            horizontalRadius: width * 1.3
            verticalRadius: height * 1.5
            gradient: Gradient {
                GradientStop { position: 0.0; color: "white" }
                GradientStop { position: 0.55; color: Qt.rgba(1, 1, 1, 0.6) }
                GradientStop { position: 0.85; color: "transparent" }
            }
        }
        OpacityMask {
            anchors.fill: parent
            source: shaded
            maskSource: fade
        }
    }

    Column {
        anchors.fill: parent

        TitleBar {
            id: titleBar
            visible: root.showTitleBar
            width: parent.width
            height: visible ? Theme.titleBarHeight : 0
        }
        Item {
            id: body
            width: parent.width
            height: parent.height - titleBar.height
        }
    }
}
