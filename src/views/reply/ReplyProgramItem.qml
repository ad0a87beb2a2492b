import QtQuick
import Norvane

// One recorded programme as a card: its title (scrolling while selected), the duration, and the
// start (green) and end (red) on lines of their own.
FocusScope {
    id: root

    property string title: ""
    property string startText: ""
    property string stopText: ""
    property string durationText: ""
    property bool selected: false

    // The pointer came over the card, at this point of the window.
    signal entered(point scenePosition)
    signal clicked()

    activeFocusOnTab: true
    implicitHeight: 150

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.selected ? Theme.hoverFill : "transparent"
        border.width: root.selected || root.activeFocus ? 2 : 1
        border.color: root.selected || root.activeFocus ? Theme.textPrimary : Theme.faintBorder
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Item {
            width: parent.width
            height: 24
            clip: true
            MarqueeText {
                anchors.fill: parent
                visible: root.selected
                text: root.title
                font: AppFonts.titleMedium
            }
            Text {
                anchors.fill: parent
                visible: !root.selected
                text: root.title
                textFormat: Text.PlainText
                font: AppFonts.titleMedium
                color: Theme.textPrimary
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.faintBorder
        }
        Row {
            anchors.left: parent.left
            spacing: 6
            Image {
                width: 16
                height: 16
                source: Theme.image("assets/images/timmer.png")
                sourceSize: Qt.size(32, 32)
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: root.durationText
                textFormat: Text.PlainText
                font: AppFonts.bodyMedium
                color: Theme.textSecondary
            }
        }
        Text {
            width: parent.width
            text: root.startText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: AppFonts.bodyMedium
            color: "#4caf50"
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: root.stopText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: AppFonts.bodyMedium
            color: "#ef5350"
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.entered(mapToItem(null, mouseX, mouseY))
        onClicked: root.clicked()
    }

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
