import QtQuick
import Norvane

// A channel result: the logo fitted inside a dark rounded box, the title below.
Item {
    id: root

    property string imageUrl: ""
    property string title: ""
    property bool selected: false

    signal hovered()
    signal clicked()

    width: 250
    height: 200

    Rectangle {
        anchors.fill: parent
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a2c33" }
            GradientStop { position: 1.0; color: "#0e0f13" }
        }
        border.width: 2
        border.color: root.selected ? "white" : "transparent"

        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: name.top
            anchors.margins: 18

            DefaultImageWidget {
                anchors.fill: parent
                backgroundColor: "transparent"
                fit: Image.PreserveAspectFit
                visible: logo.status !== Image.Ready
                error: logo.status === Image.Error || root.imageUrl.length === 0
            }
            Image {
                id: logo
                anchors.fill: parent
                source: root.imageUrl
                sourceSize.height: 200
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: true
            }
        }
        CardTitle {
            id: name
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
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
