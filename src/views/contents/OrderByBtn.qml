import QtQuick
import QtQuick.Controls
import Norvane

// The order choice of the movie and series grids: a pill with the current label that opens the list
// of the five orders. `changed(index)` reports the chosen entry's position in `labels`.
Item {
    id: root

    property var labels: []
    property int currentIndex: 1
    readonly property bool hovered: pointer.containsMouse

    signal changed(int index)

    implicitWidth: 250
    implicitHeight: 52
    activeFocusOnTab: true

    function open() {
        list.currentIndex = root.currentIndex
        popup.open()
        list.forceActiveFocus()
    }

    Rectangle {
        id: face
        anchors.centerIn: parent
        width: 250
        height: root.hovered ? 52 : 50
        radius: height / 2
        border.width: 1
        border.color: root.activeFocus ? Theme.goldBorder : Theme.faintBorder
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.hovered ? Theme.goldLight : Qt.rgba(1, 1, 1, 0.06) }
            GradientStop { position: 1; color: root.hovered ? Theme.goldDark : Qt.rgba(1, 1, 1, 0.06) }
        }

        Image {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: Theme.image("order_by.png")
            sourceSize: Qt.size(44, 44)
            fillMode: Image.PreserveAspectFit
        }

        Text {
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: root.labels.length > root.currentIndex ? root.labels[root.currentIndex] : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open()
    }

    Keys.onReturnPressed: root.open()
    Keys.onEnterPressed: root.open()
    Keys.onSpacePressed: root.open()

    Popup {
        id: popup
        objectName: "orderPopup"
        y: root.height - 10
        x: root.LayoutMirroring.enabled ? root.width - width : 0
        width: 200
        height: Math.min(280, list.contentHeight + 2)
        padding: 1
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            color: Theme.surfaceRaised
            radius: 8
            border.color: Theme.faintBorder
        }

        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: root.labels
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

            delegate: Rectangle {
                id: entry
                required property int index
                required property string modelData
                width: ListView.view.width
                height: 50
                color: entryPointer.containsMouse || ListView.isCurrentItem ? Theme.hoverFill : "transparent"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    verticalAlignment: Text.AlignVCenter
                    text: entry.modelData
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    color: entry.index === root.currentIndex ? Theme.amber : Theme.textPrimary
                    elide: Text.ElideRight
                }

                MouseArea {
                    id: entryPointer
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.choose(entry.index)
                }
            }

            Keys.onReturnPressed: root.choose(currentIndex)
            Keys.onEnterPressed: root.choose(currentIndex)
        }
    }

    function choose(index) {
        popup.close()
        root.forceActiveFocus()
        root.changed(index)
    }
}
