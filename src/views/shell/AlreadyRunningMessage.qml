import QtQuick
import Norvane

// Shown by a second start of the program while the first one runs (the data folder is in use):
// the only window a user who started the program from a shortcut would otherwise never see. OK,
// Enter or Escape end this start.
Rectangle {
    id: root
    objectName: "alreadyRunningMessage"

    signal done()

    implicitWidth: 520
    implicitHeight: 190
    color: Theme.surface
    focus: true

    Column {
        anchors.centerIn: parent
        spacing: 30

        Text {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Norvane Player is already running."
            textFormat: Text.PlainText
            font: AppFonts.titleMedium
            color: Theme.textPrimary
        }
        NormalBtn {
            objectName: "okButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "OK"
            faceWidth: 140
            borderColor: Theme.goldBorder
            onClicked: root.done()
        }
    }

    Keys.onReturnPressed: root.done()
    Keys.onEnterPressed: root.done()
    Keys.onEscapePressed: root.done()
}
