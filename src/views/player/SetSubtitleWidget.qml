import QtQuick
import QtQuick.Layouts
import Norvane

// The body of the audio and subtitle dialogs: one check row per track and OK / CANCEL. OK closes
// the dialog and the chooser then applies the checked row; CANCEL only closes.
FocusScope {
    id: root

    property var tracks: []              // row texts, already in capitals
    property int selected: -1
    property QtObject choice: null       // holds the checked row for the chooser
    property int dialogId: -1
    property DialogHost host: null
    property int checked: selected

    onCheckedChanged: if (root.choice) root.choice.checked = root.checked

    AfterLayoutMixin {
        onAfterFirstLayout: {
            if (root.selected > 7)
                rows.positionViewAtIndex(root.selected - 3, ListView.Beginning)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ListView {
            id: rows
            objectName: "trackRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.tracks
            delegate: CheckItem {
                required property var modelData
                required property int index
                objectName: "trackRow" + index
                width: rows.width
                text: modelData
                checked: index === root.checked
                onPressed: root.checked = index
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 55
            spacing: 10

            NormalBtn {
                objectName: "trackOk"
                Layout.fillWidth: true
                faceWidth: width - 10
                text: qsTrId("ok").toUpperCase()
                onClicked: {
                    if (root.host)
                        root.host.finish(root.dialogId, DialogHost.Confirmed)
                }
            }
            NormalBtn {
                objectName: "trackCancel"
                Layout.fillWidth: true
                faceWidth: width - 10
                text: qsTrId("cancel").toUpperCase()
                onClicked: {
                    if (root.host)
                        root.host.finish(root.dialogId, DialogHost.Declined)
                }
            }
        }
    }
}
