import QtQuick
import QtQuick.Layouts
import Norvane

// Confirmation box, 600 wide: a title, a description and the buttons Yes and No.
// Enter answers Yes; a click outside or Escape closes it without an answer.
ModalDialog {
    id: root

    property string title: ""
    property string description: ""
    property real boxHeight: 250

    backdrop: Theme.yesNoBackdrop
    width: 600
    height: boxHeight

    background: Rectangle {
        radius: Theme.dialogRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.faintBorder
    }

    contentItem: FocusScope {
        focus: true
        Keys.onReturnPressed: root.finish(DialogHost.Confirmed)
        Keys.onEnterPressed: root.finish(DialogHost.Confirmed)

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 28
            spacing: 14

            Text {
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: AppFonts.headlineMedium.pixelSize
                font.letterSpacing: AppFonts.headlineMedium.letterSpacing
                font.weight: Font.ExtraBold
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
            Rectangle {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 3
                radius: 1.5
                color: Theme.amber
            }
            Text {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: root.description
                textFormat: Text.PlainText
                font: AppFonts.bodyLarge
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                lineHeight: 1.3
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 100
                NormalBtn {
                    objectName: "yesButton"
                    text: qsTrId("yes")
                    faceWidth: 140
                    borderColor: Theme.goldBorder
                    onClicked: root.finish(DialogHost.Confirmed)
                }
                NormalBtn {
                    objectName: "noButton"
                    text: qsTrId("no")
                    faceWidth: 140
                    onClicked: root.finish(DialogHost.Declined)
                }
            }
        }
    }
}
