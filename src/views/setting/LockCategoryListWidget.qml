import QtQuick
import Norvane

// The hidden-category panel of one kind: the playlist's categories as check rows (checked: hidden),
// then OK and CANCEL.
FocusScope {
    id: root

    property int dialogId: -1
    property DialogHost host: null
    property string contentsType: "channel"

    focus: true

    LockCategoryListController {
        id: controller
        objectName: "lockCategoryController"
        contentsType: root.contentsType
        host: root.host
        dialogId: root.dialogId
        app: MyApp
        onFocusRequested: row => {
            list.positionViewAtIndex(row, ListView.Contain)
            root.forceActiveFocus()
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: root.forceActiveFocus()
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    ListView {
        id: list
        objectName: "lockCategoryList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: controller.model
        delegate: Item {
            required property int index
            required property string title
            required property bool checked
            width: list.width
            height: 50

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: Theme.goldBorder
                visible: controller.selection === index
            }
            CheckItem {
                anchors.fill: parent
                text: title
                checked: parent.checked
                onPressed: controller.toggle(index)
            }
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        NormalBtn {
            objectName: "lockCategoryOk"
            text: qsTrId("ok").toUpperCase()
            faceWidth: 140
            borderColor: Theme.goldBorder
            selected: controller.button === 0
            onClicked: controller.ok()
        }
        NormalBtn {
            objectName: "lockCategoryCancel"
            text: qsTrId("cancel").toUpperCase()
            faceWidth: 140
            selected: controller.button === 1
            onClicked: controller.cancel()
        }
    }
}
