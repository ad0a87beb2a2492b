import QtQuick
import QtQuick.Layouts
import Norvane

// The parental PIN change panel: the current PIN, the new PIN and its confirmation, then OK and CANCEL.
FocusScope {
    id: root

    property int dialogId: -1
    property DialogHost host: null

    focus: true

    SettingLockController {
        id: controller
        objectName: "lockController"
        host: root.host
        dialogId: root.dialogId
        app: MyApp
        onCleared: {
            current.text = ""
            fresh.text = ""
            confirm.text = ""
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: current.field.forceActiveFocus()
    }

    function submit() {
        controller.submit(current.text, fresh.text, confirm.text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Text {
            text: qsTrId("password")
            textFormat: Text.PlainText
            font: AppFonts.bodyMedium
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        LockInputWidget {
            id: current
            objectName: "lockCurrent"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            valid: controller.currentValid
            KeyNavigation.tab: fresh.field
            onCompleted: fresh.field.forceActiveFocus()
        }
        Text {
            Layout.topMargin: 10
            text: qsTrId("net_pass")
            textFormat: Text.PlainText
            font: AppFonts.bodyMedium
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        LockInputWidget {
            id: fresh
            objectName: "lockNew"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            valid: controller.newValid
            KeyNavigation.tab: confirm.field
            onCompleted: confirm.field.forceActiveFocus()
        }
        Text {
            Layout.topMargin: 10
            text: qsTrId("confirm_password")
            textFormat: Text.PlainText
            font: AppFonts.bodyMedium
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        LockInputWidget {
            id: confirm
            objectName: "lockConfirm"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            valid: controller.confirmValid
            KeyNavigation.tab: current.field
            onCompleted: root.submit()
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20
            NormalBtn {
                objectName: "lockOk"
                text: qsTrId("ok").toUpperCase()
                faceWidth: 140
                borderColor: Theme.goldBorder
                enabled: !controller.busy
                onClicked: root.submit()
            }
            NormalBtn {
                objectName: "lockCancel"
                text: qsTrId("cancel").toUpperCase()
                faceWidth: 140
                onClicked: controller.cancel()
            }
        }
    }
}
