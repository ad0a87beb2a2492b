import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane

// Main page once a playlist is logged in: the side menu and the body it selects, over the page
// background with the cover of the item under the cursor.
BackgroundWidget {
    id: page
    objectName: "homeScreen"

    showTitleBar: true
    backgroundImage: controller.backgroundPicture
    coverImage: controller.coverImage

    HomeScreenController {
        id: controller
        objectName: "homeController"
        app: MyApp
    }

    AfterLayoutMixin {
        onAfterFirstLayout: controller.afterFirstLayout()
    }

    FocusScope {
        id: keyHandle
        anchors.fill: parent
        focus: true

        Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

        Item {
            id: bodyArea
            anchors.fill: parent
            anchors.leftMargin: controller.menuShown ? 90 : 0
            // Without the menu (a full-window player in the body) the body reaches both edges.
            anchors.rightMargin: controller.menuShown ? 30 : 0

            Loader {
                id: body
                objectName: "homeBody"
                anchors.fill: parent
                focus: true
                source: controller.bodySource
                onLoaded: {
                    if (item.hasOwnProperty("home"))
                        item.home = controller
                    page.applyInputs()
                }
            }

            // A press anywhere in the body folds the menu; the press still reaches the body.
            MouseArea {
                anchors.fill: parent
                onPressed: mouse => {
                    controller.bodyPressed()
                    mouse.accepted = false
                }
            }
        }

        HomeMenuView {
            id: menu
            objectName: "homeMenu"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: controller.menuShown
            entries: controller.menuEntries
            selectedEntry: controller.selectedEntry
            expanded: controller.menuExpanded
            // The larger layout follows the size of the whole window.
            large: UiHelpers.isLargeWindow(page.Window.width, page.Window.height)
            onHoverChanged: inside => controller.menuHovered(inside)
            onEntryClicked: index => controller.menuClicked(index)
        }
    }

    // Hands the body its inputs; a body of the same kind keeps its state and only takes new ones.
    function applyInputs() {
        const inputs = controller.bodyInputs
        if (!body.item)
            return
        for (const name in inputs) {
            if (body.item.hasOwnProperty(name))
                body.item[name] = inputs[name]
        }
    }

    Connections {
        target: controller
        function onBodyChanged() {
            page.applyInputs()
        }
    }

    // Back from a page pushed over it (a detail page, a player): the keys come to the body again,
    // to the part of it that had them; a dialog open by then keeps them (it hands them back when
    // it closes).
    StackView.onActivating: {
        if (MyApp.dialogs.openCount === 0)
            keyHandle.forceActiveFocus()
    }
    Component.onCompleted: {
        controller.start()
        keyHandle.forceActiveFocus()
    }
}
