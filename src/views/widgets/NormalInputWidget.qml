import QtQuick
import Norvane

// A label over a dark single-line field; a red outline marks an invalid entry.
FocusScope {
    id: root

    property alias text: input.text
    property string label: ""
    property string hint: ""
    property bool valid: true
    property real fieldHeight: 50
    property alias input: input

    signal changed(string text)

    implicitWidth: 300
    implicitHeight: caption.implicitHeight + 8 + fieldHeight

    Text {
        id: caption
        anchors.left: parent.left
        anchors.top: parent.top
        text: root.label
        textFormat: Text.PlainText
        font: AppFonts.titleSmall
        color: Theme.textSecondary
    }

    Rectangle {
        id: box
        anchors.top: caption.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.fieldHeight
        radius: 6
        color: Theme.surfaceRaised
        border.width: root.valid ? (input.activeFocus ? 1 : 0) : 1
        border.color: root.valid ? Theme.goldBorder : Theme.error

        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            verticalAlignment: TextInput.AlignVCenter
            focus: true
            clip: true
            font: AppFonts.bodyLarge
            color: Theme.textPrimary
            selectionColor: Theme.goldDark
            selectByMouse: true
            onTextEdited: root.changed(text)
        }
        Text {
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            text: root.hint
            textFormat: Text.PlainText
            font: AppFonts.bodyLarge
            color: Theme.textFaint
            elide: Text.ElideRight
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            acceptedButtons: Qt.NoButton
        }
    }
}
