import QtQuick
import Norvane

// Draws what the dialog host asks for: one popup per open dialog, and toasts.
Item {
    id: layer

    property DialogHost host: null
    property var dialogs: ({})

    Connections {
        target: layer.host

        function onOpened(id, source, properties) {
            const component = Qt.createComponent(source)
            if (component.status !== Component.Ready) {
                console.warn("dialog", source, component.errorString())
                layer.host.finish(id, DialogHost.Dismissed)
                return
            }
            const dialog = component.createObject(layer, Object.assign({ dialogId: id, host: layer.host }, properties))
            const open = layer.dialogs
            open[id] = dialog
            dialog.closed.connect(() => delete open[id])
            dialog.open()
        }

        function onCloseRequested(id) {
            const dialog = layer.dialogs[id]
            if (dialog)
                dialog.close()
        }

        function onToastRequested(text, bottomPadding, width) {
            const toast = toastComponent.createObject(layer, { text: text, bottomOffset: bottomPadding, boxWidth: width })
            toast.open()
        }
    }

    Component {
        id: toastComponent
        Toast {}
    }
}
