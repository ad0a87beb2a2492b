import QtQuick
import QtQuick.Layouts
import Norvane

// Content of the parental-lock dialog: the PIN field, an error line, OK and CANCEL.
FocusScope {
    id: root

    property int dialogId: -1
    property DialogHost host: null

    PinCodeController {
        id: controller
        host: root.host
        dialogId: root.dialogId
        onCleared: pin.text = ""
    }

    AfterLayoutMixin {
        onAfterFirstLayout: pin.field.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        LockInputWidget {
            id: pin
            objectName: "pinField"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            focus: true
            onCompleted: text => controller.submit(text)
        }
        Text {
            objectName: "pinError"
            Layout.fillWidth: true
            text: controller.errorText
            textFormat: Text.PlainText
            font: AppFonts.bodySmall
            color: Theme.error
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20
            NormalBtn {
                objectName: "pinOk"
                text: qsTrId("ok").toUpperCase()
                faceWidth: 140
                borderColor: Theme.goldBorder
                onClicked: controller.submit(pin.text)
            }
            NormalBtn {
                objectName: "pinCancel"
                text: qsTrId("cancel").toUpperCase()
                faceWidth: 140
                onClicked: controller.cancel()
            }
        }
    }
}
