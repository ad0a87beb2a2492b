import QtQuick
import QtQuick.Layouts
import Norvane

// Shown when the backend cannot be reached and no playlists were saved: try again or leave.
ModalDialog {
    id: root

    backdrop: Qt.rgba(0, 0, 0, 0.87)
    dismissible: false
    width: parent ? parent.width : 1300
    height: parent ? parent.height : 800

    contentItem: Item {
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 30

            Text {
                Layout.alignment: Qt.AlignHCenter
                horizontalAlignment: Text.AlignHCenter
                text: "We are currently in the process of updating our server\nand will be back online shortly."
                textFormat: Text.PlainText
                font: AppFonts.headlineMedium
                color: Theme.textPrimary
                lineHeight: 1.5
            }
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 400
                Layout.preferredHeight: implicitHeight > 0 ? 400 * implicitHeight / implicitWidth : 260
                source: Theme.image("image_connection.png")
                fillMode: Image.PreserveAspectFit
                opacity: 0.7
                smooth: true
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 30
                NormalBtn {
                    objectName: "reloadButton"
                    text: qsTrId("reload").toUpperCase()
                    faceWidth: 170
                    borderColor: Theme.goldBorder
                    onClicked: root.finish(DialogHost.Confirmed)
                }
                NormalBtn {
                    objectName: "exitButton"
                    text: qsTrId("exit").toUpperCase()
                    faceWidth: 170
                    onClicked: root.finish(DialogHost.Declined)
                }
            }
        }
    }
}
