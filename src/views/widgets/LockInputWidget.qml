import QtQuick
import Norvane

// Masked four-digit PIN field. Enter gives up the focus and then hands the entry to `completed`.
FocusScope {
    id: root

    property alias text: field.text
    property bool valid: true
    property alias field: field

    signal completed(string text)

    implicitWidth: 300
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: root.valid ? (field.activeFocus ? Theme.goldBorder : Theme.faintBorder) : Theme.error
    }

    TextInput {
        id: field
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        maximumLength: 4
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
        echoMode: TextInput.Password
        passwordCharacter: "•"
        passwordMaskDelay: 0
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: AppFonts.fontWeightMedium
        font.letterSpacing: 20
        color: Theme.textPrimary
        selectionColor: Theme.goldDark
        onAccepted: {
            field.focus = false
            root.completed(field.text)
        }
    }

    Text {
        anchors.centerIn: parent
        visible: field.text.length === 0
        text: "****"
        textFormat: Text.PlainText
        font: field.font
        color: Theme.textFaint
    }
}
