import QtQuick
import QtQuick.Layouts
import Norvane

// What to do with a playlist tile: connect to it, edit it or delete it. Each button closes the
// dialog first.
ModalDialog {
    id: root
    objectName: "playlistActionDialog"

    property string playlistId: ""
    property string playlistTitle: ""
    property var controller: null

    backdrop: Qt.rgba(0, 0, 0, 0.8)
    width: 300
    height: 300

    background: Rectangle {
        radius: Theme.dialogRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.faintBorder
    }

    function act(what) {
        const c = root.controller
        const id = root.playlistId
        root.close()
        if (!c)
            return
        if (what === "connect")
            c.connectPlaylist(id)
        else if (what === "edit")
            c.goToEdit(id)
        else
            c.askDelete(id)
    }

    contentItem: FocusScope {
        focus: true
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 6
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.playlistTitle
                textFormat: Text.PlainText
                font: AppFonts.titleLarge
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Repeater {
                model: [["connect", qsTrId("connect")], ["edit", qsTrId("edit")], ["delete", qsTrId("delete")]]
                NormalBtn {
                    required property var modelData
                    objectName: modelData[0] + "Button"
                    Layout.alignment: Qt.AlignHCenter
                    faceWidth: 220
                    text: modelData[1]
                    onClicked: root.act(modelData[0])
                }
            }
        }
    }
}
