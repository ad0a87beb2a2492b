import QtQuick
import Norvane

// The home screen's side menu: narrow with icons only, wide with titles while the pointer is over it.
Item {
    id: root

    property var entries: []
    property int selectedEntry: 1
    property bool expanded: false
    property bool large: false

    signal hoverChanged(bool inside)
    signal entryClicked(int index)

    width: expanded ? 500 : 150
    Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    // Opaque behind the titles, so that nothing of the body shows through them, then fading toward
    // the body: turned round when the layout is mirrored.
    Rectangle {
        id: backdrop
        objectName: "menuBackdrop"
        // What lies beneath it is hidden (the layout check knows).
        readonly property bool layoutCover: true
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 300)
        color: "black"
        opacity: root.expanded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    Rectangle {
        anchors.left: backdrop.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        rotation: root.LayoutMirroring.enabled ? 180 : 0
        opacity: backdrop.opacity
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "black" }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    HoverHandler {
        onHoveredChanged: root.hoverChanged(hovered)
    }

    Image {
        objectName: "menuLogo"
        anchors.left: parent.left
        anchors.leftMargin: 25
        anchors.top: parent.top
        anchors.topMargin: 30
        width: 100
        height: 60
        source: Theme.image("logo.png")
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(200, 120)
        smooth: true
    }

    Column {
        id: upper
        anchors.left: parent.left
        anchors.leftMargin: 25
        anchors.top: parent.top
        anchors.topMargin: 30 + 90
        spacing: 15

        Repeater {
            model: root.entries.slice(0, 8)
            HomeMenuBtn {
                required property var modelData
                objectName: "menuEntry" + modelData.index
                title: qsTrId(modelData.titleKey)
                icon: modelData.icon
                keepsColours: modelData.keepsColours
                selected: root.selectedEntry === modelData.index
                expanded: root.expanded
                large: root.large
                onPressed: root.entryClicked(modelData.index)
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 25
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        spacing: 20

        Repeater {
            model: root.entries.slice(8)
            HomeMenuBtn {
                required property var modelData
                objectName: "menuEntry" + modelData.index
                title: qsTrId(modelData.titleKey)
                icon: modelData.icon
                keepsColours: modelData.keepsColours
                selected: root.selectedEntry === modelData.index
                expanded: root.expanded
                large: root.large
                onPressed: root.entryClicked(modelData.index)
            }
        }
    }
}
