import QtQuick
import QtQuick.Window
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
            // A closing popup hands the keys to the window's content, not to the item that had
            // them: give them back to it, unless something else (a page opened by the answer) took
            // them meanwhile.
            const hadKeys = layer.Window.activeFocusItem
            dialog.closed.connect(() => {
                delete open[id]
                // Closed as the window goes away: nothing to hand the keys to.
                if (layer)
                    layer.restoreKeys(hadKeys)
            })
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

    function restoreKeys(item) {
        if (!item || !item.visible || Object.keys(layer.dialogs).length > 0)
            return
        const now = layer.Window.activeFocusItem
        for (let up = item.parent; up; up = up.parent) {
            if (up === now) {
                item.forceActiveFocus()
                return
            }
        }
        if (!now)
            item.forceActiveFocus()
    }

    Component {
        id: toastComponent
        Toast {}
    }
}
