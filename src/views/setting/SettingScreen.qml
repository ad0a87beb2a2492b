import QtQuick
import QtQuick.Window
import Norvane

// The settings page in the home screen's body: twelve entries in two columns, each opening a panel
// (or the program update), and the program's version at the bottom.
FocusScope {
    id: page
    objectName: "settingScreen"

    property var home: null
    readonly property bool large: UiHelpers.isLargeWindow(page.Window.width, page.Window.height)
    readonly property real iconSize: large ? 30 : 25
    readonly property real sideSpace: large ? 30 : 20

    focus: true

    SettingScreenController {
        id: controller
        objectName: "settingController"
        app: MyApp
        // Hand-overs come a moment after a move (a late hover included): while a dialog is open,
        // even one another page opened (the exit prompt), the keys stay with it.
        onFocusRequested: entry => {
            const button = page.entryButton(entry)
            if (button && MyApp.dialogs.openCount === 0)
                button.forceActiveFocus()
        }
    }

    AfterLayoutMixin {
        onAfterFirstLayout: controller.afterFirstLayout()
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    // A closed panel hands the keyboard back to the page (a popup gives it back to no one), so the
    // arrows go on from the entry that opened it.
    Connections {
        target: MyApp.dialogs
        function onDialogsChanged() {
            if (MyApp.dialogs.openCount === 0) {
                page.forceActiveFocus()
                controller.restoreFocus()
            }
        }
    }

    function entryButton(entry) {
        return entry < 7 ? leftColumn.itemAt(entry) : rightColumn.itemAt(entry - 7)
    }

    HeaderView {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("settings")
        topSpace: 30
        bottomSpace: 20
        leftSpace: 30
    }

    Row {
        id: columns
        objectName: "settingColumns"
        anchors.top: header.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: page.large ? 600 : 480
        spacing: page.large ? 20 : 10

        readonly property real columnWidth: Math.min(520, (page.width - 2 * page.sideSpace - spacing) / 2)

        Column {
            width: columns.columnWidth
            Repeater {
                id: leftColumn
                model: controller.entries.slice(0, 7)
                delegate: entryDelegate
            }
        }
        Column {
            width: columns.columnWidth
            Repeater {
                id: rightColumn
                model: controller.entries.slice(7)
                delegate: entryDelegate
            }
        }
    }

    Component {
        id: entryDelegate
        IconBtn {
            required property var modelData
            objectName: "settingEntry" + modelData.index
            width: columns.columnWidth
            height: (columns.height) / 7
            text: qsTrId(modelData.labelKey)
            icon: modelData.icon
            iconWidth: page.iconSize
            innerPadding: page.sideSpace / 2
            iconColor: modelData.keepsColours ? "transparent" : Theme.textPrimary
            textStyle: AppFonts.style(AppFonts.fontWeightMedium, 17, 0.8)
            selected: controller.focusedEntry === modelData.index
            // Enter goes to the page, which opens the highlighted entry: the handle takes the keys
            // a moment after the highlight moves, and its own Enter would open the entry before.
            Keys.enabled: false
            onHovered: inside => {
                controller.entryHovered(modelData.index, inside)
                // A dialog's shade ends the hover too: it keeps the keys.
                if (!inside && MyApp.dialogs.openCount === 0)
                    page.forceActiveFocus()
            }
            onPressed: controller.open(modelData.index)
            onActiveFocusChanged: {
                if (activeFocus)
                    controller.entryFocused(modelData.index)
            }
        }
    }

    Text {
        objectName: "settingVersion"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("version") + " : " + controller.appVersion
        textFormat: Text.PlainText
        font: AppFonts.bodyLarge
        color: Qt.rgba(1, 1, 1, 0.54)
    }
}
