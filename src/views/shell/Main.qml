import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane

// The application window: frameless, with the pages in a stack and the dialog layer above them.
// It starts hidden; the window-ready action sizes, maximises and shows it.
Window {
    id: window

    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    minimumWidth: 1300
    minimumHeight: 800
    width: 1300
    height: 800
    title: MyApp.title
    color: Theme.background

    // Closing is always a question first; the page shown decides how it is asked.
    onClosing: close => {
        close.accepted = false
        MyApp.requestClose()
    }

    WindowShell {
        id: shell
        window: window
    }

    // Shown maximised by the window-ready action; without a window manager that has no effect and
    // the window is made to fill the screen instead.
    onVisibleChanged: if (visible) shell.settleMaximized()

    Component.onCompleted: {
        MyApp.window = window
        // The first page is the splash screen.
        MyApp.navigator.replaceAll("splash/SplashScreen")
    }

    // Right-to-left languages mirror the whole window once, here at its root: pages, dialogs and
    // popups (which live in the window's overlay, outside the pages) all inherit it.
    Binding {
        target: window.contentItem
        property: "LayoutMirroring.enabled"
        value: MyApp.rightToLeft
    }
    Binding {
        target: window.contentItem
        property: "LayoutMirroring.childrenInherit"
        value: true
    }
    // Arabic letters join: spacing them apart breaks the words, so right-to-left texts keep none.
    Binding {
        target: AppFonts
        property: "spaceLetters"
        value: !MyApp.rightToLeft
    }

    Item {
        id: content
        anchors.fill: parent

        StackView {
            id: pages
            objectName: "pages"
            anchors.fill: parent
            focus: true

            pushEnter: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.themeAnimation }
            }
            pushExit: Transition {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.themeAnimation }
            }
            popEnter: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.themeAnimation }
            }
            popExit: Transition {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.themeAnimation }
            }
            replaceEnter: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
            }
            replaceExit: Transition {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 }
            }
        }

        DialogLayer {
            anchors.fill: parent
            host: MyApp.dialogs
        }
    }

    // A page covered by another stays alive (hidden) and can still take the keys: a late hand-over
    // in it (a hover's delayed focus, a list refreshed under the page on top) would leave the page
    // on top deaf to the keyboard. Such a hand-over is undone: the keys go back to where they were.
    property Item keysHolder: null

    function inCoveredPage(item) {
        let page = item
        while (page && page.parent !== pages)
            page = page.parent
        if (!page)
            return false
        for (let i = 0; i < pages.depth - 1; ++i) {
            if (pages.get(i, StackView.DontLoad) === page)
                return true
        }
        return false
    }

    onActiveFocusItemChanged: {
        const item = window.activeFocusItem
        if (!item)
            return
        if (!inCoveredPage(item)) {
            keysHolder = item
            return
        }
        if (keysHolder && !inCoveredPage(keysHolder))
            keysHolder.forceActiveFocus()
        else if (pages.currentItem)
            pages.currentItem.forceActiveFocus()
    }

    Connections {
        target: MyApp.navigator

        function onPushRequested(url, properties) {
            pages.push(url, properties)
        }
        function onPopRequested() {
            pages.pop()
        }
        function onReplaceAllRequested(url, properties) {
            pages.replace(null, url, properties)
        }
    }
}
