import QtQuick
import QtQuick.Controls
import Norvane

// Modal box of a given size with a selectable title and a content component (a form, the PIN prompt).
// The content receives `dialogId` and `host` so that it can end the dialog itself.
ModalDialog {
    id: root

    property string title: ""
    property real boxHeight: 300
    property real boxWidth: 400
    property color bgColor: Theme.surface
    property real paddingLeft: 15
    property real paddingTop: 30
    property real paddingRight: 15
    property real paddingBottom: 10
    property font titleStyle: AppFonts.style(AppFonts.fontWeightMedium, 20, 0.8)
    property url contentSource
    property var contentProperties: ({})

    backdrop: Theme.alertBackdrop
    width: boxWidth
    height: boxHeight

    background: Rectangle {
        radius: Theme.dialogRadius
        color: root.bgColor
        border.width: 1
        border.color: Theme.faintBorder
    }

    contentItem: Item {
        TextEdit {
            id: heading
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: TextEdit.AlignHCenter
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            text: root.title
            textFormat: TextEdit.PlainText
            font: root.titleStyle
            color: Theme.textPrimary
            selectionColor: Theme.goldDark
            wrapMode: TextEdit.Wrap
        }

        Loader {
            id: body
            anchors.top: heading.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: root.paddingLeft
            anchors.topMargin: root.paddingTop
            anchors.rightMargin: root.paddingRight
            anchors.bottomMargin: root.paddingBottom
            focus: true
        }
    }

    Component.onCompleted: {
        if (root.contentSource.toString().length > 0)
            body.setSource(root.contentSource, Object.assign({ dialogId: root.dialogId, host: root.host }, root.contentProperties))
    }
}
