import QtQuick
import QtQuick.Controls
import Norvane

// Base of every modal dialog of the dialog layer: centred over a dark backdrop, closed by a click
// outside or Escape unless `dismissible` is false. It tells the host how it ended and then removes
// itself.
Popup {
    id: root

    property int dialogId: -1
    property DialogHost host: null
    property color backdrop: Theme.alertBackdrop
    property bool dismissible: true

    function finish(result) {
        if (root.host)
            root.host.finish(root.dialogId, result)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    background: Item {}

    Overlay.modal: Rectangle {
        color: root.backdrop
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    onClosed: {
        root.finish(DialogHost.Dismissed)
        root.destroy()
    }
}
