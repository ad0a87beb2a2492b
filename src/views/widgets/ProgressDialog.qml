import QtQuick
import Norvane

// Busy indicator over the page; the caller closes it when its work ends, a click outside also does.
ModalDialog {
    id: root

    backdrop: Qt.rgba(0, 0, 0, 0.6)
    width: 120
    height: 120

    contentItem: Item {
        LoadingWidget {
            anchors.centerIn: parent
            size: 80
        }
    }
}
