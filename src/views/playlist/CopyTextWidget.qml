import QtQuick
import QtQuick.Layouts
import Norvane

// A value with a copy button that puts it on the clipboard.
RowLayout {
    id: root

    property string value: ""
    property string toastText: ""
    property real indent: 0
    property font textStyle: AppFonts.titleMedium

    signal copyRequested(string value, string toastText)

    spacing: 6

    Item { Layout.preferredWidth: root.indent }
    TextEdit {
        Layout.fillWidth: true
        horizontalAlignment: TextEdit.AlignRight
        text: root.value
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        activeFocusOnPress: false
        font: root.textStyle
        color: Theme.textPrimary
        selectionColor: Theme.goldDark
    }
    Rectangle {
        objectName: "copyButton"
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        radius: 6
        color: copyPointer.containsMouse ? Theme.hoverFill : "transparent"
        // Two overlapping sheets: the usual copy sign.
        Rectangle {
            x: 10; y: 7; width: 13; height: 15; radius: 2
            color: "transparent"; border.width: 2; border.color: "white"
        }
        Rectangle {
            x: 6; y: 11; width: 13; height: 15; radius: 2
            color: Theme.surface; border.width: 2; border.color: "white"
        }
        MouseArea {
            id: copyPointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.copyRequested(root.value, root.toastText)
        }
    }
}
