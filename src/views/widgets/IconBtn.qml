import QtQuick
import Norvane

// Icon-and-text button used by the settings entries: gold face and border while selected,
// a faint outline otherwise. It takes the keyboard focus; Enter presses it.
FocusScope {
    id: root

    property string text: ""
    property string icon: ""
    property real iconWidth: 30
    property font textStyle: AppFonts.titleLarge
    property bool selected: false
    property real innerPadding: 15
    property color iconColor: Theme.textPrimary
    property real outerMargin: selected ? 0 : 5

    signal hovered(bool inside)
    signal pressed()

    activeFocusOnTab: true
    implicitWidth: row.implicitWidth + 2 * innerPadding + 10
    implicitHeight: Math.max(row.implicitHeight, iconWidth + 5) + 2 * innerPadding + 10

    Behavior on outerMargin { NumberAnimation { duration: 100 } }

    GradientRect {
        id: face
        anchors.fill: parent
        anchors.margins: root.outerMargin
        radius: 8
        gradientEnabled: root.selected
        color: "transparent"
        borderColor: root.selected ? Theme.goldBorder : Theme.faintBorder
        borderWidth: root.selected ? 2 : 1
    }

    Row {
        id: row
        anchors.verticalCenter: face.verticalCenter
        anchors.left: face.left
        anchors.leftMargin: root.innerPadding
        spacing: 10

        TintedIcon {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            source: root.icon
            tint: root.iconColor
            width: root.iconWidth + (root.selected ? 5 : 0)
            height: width
            Behavior on width { NumberAnimation { duration: 100 } }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: root.textStyle
            color: root.selected ? "#1a1300" : Theme.textPrimary
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered(true)
        onExited: root.hovered(false)
        onClicked: root.pressed()
    }

    Keys.onReturnPressed: root.pressed()
    Keys.onEnterPressed: root.pressed()
}
