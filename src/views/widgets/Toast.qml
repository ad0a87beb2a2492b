import QtQuick
import QtQuick.Controls
import Norvane

// Floating message on a translucent pill, shown for one second; it never takes the focus.
Popup {
    id: root

    property string text: ""
    property real bottomOffset: -1
    property real boxWidth: 300

    parent: Overlay.overlay
    // Above any dialog, also one opened after it.
    z: 1000
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: boxWidth
    height: Math.max(44, label.implicitHeight + 20)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - (bottomOffset < 0 ? parent.height / 2 - 30 : bottomOffset) - height : 0

    background: Rectangle {
        radius: height / 2
        color: Theme.toastBackground
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Text {
        id: label
        text: root.text
        textFormat: Text.PlainText
        font: AppFonts.bodyMedium
        color: Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        leftPadding: 16
        rightPadding: 16
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
    }

    Timer {
        interval: 1000
        running: root.opened
        onTriggered: root.close()
    }

    onClosed: root.destroy()
}
