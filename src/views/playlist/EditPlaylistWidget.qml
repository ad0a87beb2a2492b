import QtQuick
import QtQuick.Layouts
import Norvane

// The add and edit form of a playlist, shown in a dialog: name, address, the last error, OK and
// CANCEL.
FocusScope {
    id: root
    objectName: "editPlaylistWidget"

    property int dialogId: -1
    property DialogHost host: null
    property string playlistId: ""

    EditPlaylistController {
        id: form
        objectName: "editPlaylistController"
        app: MyApp
        dialogId: root.dialogId
        playlistId: root.playlistId
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        NormalInputWidget {
            id: nameField
            objectName: "nameField"
            Layout.fillWidth: true
            label: qsTrId("playlist_name")
            hint: "Name"
            valid: form.nameValid
            text: form.name
            focus: true
            onChanged: text => form.name = text
        }
        NormalInputWidget {
            id: urlField
            objectName: "urlField"
            Layout.fillWidth: true
            label: qsTrId("enter_m3u")
            hint: "http://server_domain:8080"
            fieldHeight: 100
            valid: form.urlValid
            text: form.url
            onChanged: text => form.url = text
            KeyNavigation.backtab: nameField
        }
        Text {
            Layout.fillWidth: true
            text: form.errorMessage
            textFormat: Text.PlainText
            visible: text.length > 0
            font: AppFonts.bodyMedium
            color: Theme.error
        }
        Item { Layout.fillHeight: true }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 30
            NormalBtn {
                objectName: "okButton"
                text: qsTrId("ok").toUpperCase()
                faceWidth: 140
                borderColor: Theme.goldBorder
                onClicked: form.submit()
            }
            NormalBtn {
                objectName: "cancelButton"
                text: qsTrId("cancel").toUpperCase()
                faceWidth: 140
                onClicked: form.cancel()
            }
        }
    }

    Keys.onReturnPressed: form.submit()
    Keys.onEnterPressed: form.submit()
    Keys.onTabPressed: (urlField.input.activeFocus ? nameField : urlField).input.forceActiveFocus()
    Component.onCompleted: nameField.input.forceActiveFocus()
}
