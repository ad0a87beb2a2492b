import QtQuick
import Norvane

// Body of the choice panels (language, time format, refresh period, live sort, stream format): check
// rows over a keyboard selection, then OK and CANCEL.
FocusScope {
    id: root

    property int dialogId: -1
    property DialogHost host: null
    property int kind: SettingChoiceController.TimeFormat

    focus: true

    SettingChoiceController {
        id: controller
        objectName: "choiceController"
        kind: root.kind
        host: root.host
        dialogId: root.dialogId
        app: MyApp
        onFocusRequested: position => {
            const row = root.rowOf(position)
            if (row >= 0)
                list.positionViewAtIndex(row, ListView.Contain)
            root.forceActiveFocus()
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: {
            root.forceActiveFocus()
            const top = root.rowOf(controller.initialTopPosition)
            if (top >= 0)
                list.positionViewAtIndex(top, ListView.Beginning)
        }
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    function rowOf(position) {
        const entries = controller.entries
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].position === position)
                return i
        }
        return -1
    }

    ListView {
        id: list
        objectName: "choiceList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: controller.entries
        delegate: Item {
            required property var modelData
            required property int index
            width: list.width
            height: 50

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: Theme.goldBorder
                visible: controller.selection === modelData.position
            }
            CheckItem {
                objectName: "choice" + index
                anchors.fill: parent
                text: modelData.labelKey.length > 0 ? qsTrId(modelData.labelKey) : modelData.fixedLabel
                checked: controller.currentChoice === modelData.value
                onPressed: controller.choose(modelData.position)
            }
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        NormalBtn {
            objectName: "choiceOk"
            text: qsTrId("ok").toUpperCase()
            faceWidth: 140
            borderColor: Theme.goldBorder
            selected: controller.button === 0
            onClicked: controller.ok()
        }
        NormalBtn {
            objectName: "choiceCancel"
            text: qsTrId("cancel").toUpperCase()
            faceWidth: 140
            selected: controller.button === 1
            onClicked: controller.cancel()
        }
    }
}
