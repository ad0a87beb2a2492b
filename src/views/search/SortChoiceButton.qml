import QtQuick
import QtQuick.Controls
import Norvane

// The order choice of the result rows: a pill with the current label and a list of the five
// orders. It reports the index of the label chosen; the label follows the user's first choice.
Item {
    id: root

    property int currentIndex: 1
    readonly property var labels: [qsTrId("order_by_added"), qsTrId("order_by_number"), qsTrId("order_by_rating"),
                                   qsTrId("sort_a_z"), qsTrId("sort_z_a")]

    signal chosen(int index)

    implicitWidth: 250
    implicitHeight: 52

    Rectangle {
        id: face
        anchors.centerIn: parent
        width: 250
        height: pointer.containsMouse ? 52 : 50
        radius: height / 2
        color: Qt.rgba(1, 1, 1, pointer.containsMouse ? 0.14 : 0.08)
        border.width: 1
        border.color: Theme.faintBorder

        Row {
            anchors.centerIn: parent
            spacing: 10
            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: "order_by.png"
                tint: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.labels[root.currentIndex]
                textFormat: Text.PlainText
                font: AppFonts.titleMedium
                color: Theme.textPrimary
            }
        }
        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.open()
        }
    }

    Popup {
        id: menu
        objectName: "orderMenu"
        y: face.y + face.height - 10
        x: face.x + (face.width - width) / 2
        width: 200
        height: Math.min(280, list.contentHeight)
        padding: 0
        background: Rectangle {
            radius: 8
            color: Theme.surfaceRaised
            border.width: 1
            border.color: Theme.faintBorder
        }
        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: root.labels
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: ItemDelegate {
                required property int index
                required property string modelData
                width: ListView.view.width
                height: 50
                contentItem: Text {
                    text: modelData
                    textFormat: Text.PlainText
                    font: AppFonts.titleSmall
                    color: index === root.currentIndex ? Theme.amber : Theme.textPrimary
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: {
                    root.currentIndex = index
                    menu.close()
                    root.chosen(index)
                }
            }
        }
    }
}
