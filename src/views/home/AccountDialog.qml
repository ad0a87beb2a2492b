import QtQuick
import QtQuick.Layouts
import Norvane

// Account information: the device's MAC address and key (selectable, to register playlists) and
// the expiry of the logged-in playlist. Closed by a click outside or Escape.
ModalDialog {
    id: root
    objectName: "accountDialog"

    property string macAddress: ""
    property string deviceKey: ""
    property string expiryText: ""

    backdrop: Qt.rgba(0, 0, 0, 0.94)
    width: 700
    height: 350

    background: Rectangle {
        radius: Theme.dialogRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.faintBorder
        clip: true
    }

    contentItem: Item {
        Rectangle {
            id: band
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 70
            radius: Theme.dialogRadius
            color: Theme.accountBand
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }
            Text {
                anchors.centerIn: parent
                text: qsTrId("account")
                textFormat: Text.PlainText
                font: AppFonts.headlineMedium
                color: Theme.textPrimary
            }
        }

        ColumnLayout {
            anchors.top: band.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 40
            spacing: 18

            Repeater {
                model: [
                    { label: qsTrId("mac_address"), value: root.macAddress, selectable: true },
                    { label: qsTrId("device_key"), value: root.deviceKey, selectable: true },
                    { label: qsTrId("playlist_expire_date"), value: root.expiryText, selectable: false }
                ]
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 20

                    Text {
                        text: modelData.label
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: Theme.textSecondary
                        Layout.fillWidth: true
                    }
                    TextEdit {
                        text: modelData.value
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: modelData.selectable
                        activeFocusOnPress: false
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                        font.weight: AppFonts.fontWeightBold
                        font.letterSpacing: 0.6
                        color: Theme.textPrimary
                        selectionColor: Theme.goldDark
                        horizontalAlignment: TextEdit.AlignRight
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
