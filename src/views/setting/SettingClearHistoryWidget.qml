import QtQuick
import Norvane

// The clear-history panel: movies, series and live as check rows, then OK and CANCEL.
FocusScope {
    id: root

    property int dialogId: -1
    property DialogHost host: null

    focus: true

    SettingClearHistoryController {
        id: controller
        objectName: "clearHistoryController"
        host: root.host
        dialogId: root.dialogId
        app: MyApp
        onFocusRequested: root.forceActiveFocus()
    }

    AfterLayoutMixin {
        onAfterFirstLayout: root.forceActiveFocus()
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        Repeater {
            model: [
                { name: "Movies", key: "movies", item: SettingClearHistoryController.Movies },
                { name: "Series", key: "series", item: SettingClearHistoryController.Series },
                { name: "Live", key: "live", item: SettingClearHistoryController.Live }
            ]
            delegate: CheckItem {
                required property var modelData
                objectName: "clear" + modelData.name
                width: parent.width
                // The keyboard's row: framed as the choice panels frame theirs.
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.goldBorder
                    visible: controller.selection === modelData.item
                }
                text: qsTrId(modelData.key)
                checked: modelData.item === SettingClearHistoryController.Movies ? controller.movies
                       : modelData.item === SettingClearHistoryController.Series ? controller.series : controller.live
                onPressed: controller.toggle(modelData.item)
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        NormalBtn {
            objectName: "clearOk"
            text: qsTrId("ok").toUpperCase()
            faceWidth: 140
            borderColor: Theme.goldBorder
            selected: controller.button === 0
            onClicked: controller.ok()
        }
        NormalBtn {
            objectName: "clearCancel"
            text: qsTrId("cancel").toUpperCase()
            faceWidth: 140
            selected: controller.button === 1
            onClicked: controller.cancel()
        }
    }
}
