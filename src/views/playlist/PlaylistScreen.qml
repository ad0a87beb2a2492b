import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Norvane

// The device's playlists: tiles to connect to, edit, delete or add one on the left; on the right,
// where to manage playlists on the web and the values to enter there.
FocusScope {
    id: root
    objectName: "playlistScreen"

    readonly property bool large: UiHelpers.isLargeWindow(Window.width, Window.height)

    PlaylistScreenController {
        id: controller
        objectName: "playlistController"
        app: MyApp
        onFocusMoved: index => focusDelay.restart()
    }

    // The focused tile takes the keyboard focus 50 ms after a move.
    Timer {
        id: focusDelay
        interval: 50
        onTriggered: {
            grid.positionViewAtIndex(controller.focusedIndex, GridView.Contain)
            root.forceActiveFocus()
        }
    }

    focus: true
    Keys.onPressed: event => event.accepted = controller.handleKey(event.key, root.LayoutMirroring.enabled)

    // Two columns of fixed shares, anchored rather than laid out in a row: the wrapped texts' heights
    // follow their widths, and a row layout handing out widths by them never settled (a page left
    // in the size it had before the window was resized).
    ColumnLayout {
        id: leftColumn
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.width * 5 / 8
        spacing: 10

        HeaderView {
            Layout.fillWidth: true
            title: qsTrId("playlist")
            // Clear of the side menu's logo (a layout margin, so it mirrors with the page).
            Layout.leftMargin: 50
            topSpace: 40
            bottomSpace: 20
        }

        GridView {
            id: grid
            objectName: "playlistGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: 165
            cellHeight: 205
            clip: true
            model: controller.tiles
            currentIndex: controller.focusedIndex
            highlightFollowsCurrentItem: false
            boundsBehavior: Flickable.StopAtBounds
            // Three columns, 15 apart.
            width: cellWidth * 3
            Layout.maximumWidth: cellWidth * 3 + 50
            Layout.leftMargin: 50
            delegate: PlaylistItem {
                required property int index
                required property string title
                required property bool isCurrent
                required property bool isAddTile
                name: title
                current: isCurrent
                addTile: isAddTile
                isFocused: controller.focusedIndex === index
                onHovered: controller.selectItem(index)
                onClicked: controller.choose(index)
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 50
            text: qsTrId("notification_title")
            textFormat: Text.PlainText
            font: AppFonts.titleLarge
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 50
            Layout.bottomMargin: 40
            text: qsTrId("notification_body")
            textFormat: Text.PlainText
            font: AppFonts.bodyLarge
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        anchors.left: leftColumn.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.large ? 200 : 150
        anchors.bottom: parent.bottom
        spacing: 18

        NormalBtn {
            objectName: "openWebsiteButton"
            Layout.fillWidth: true
            faceWidth: width - 10
            text: qsTrId("open_website")
            borderColor: Theme.goldBorder
            onClicked: controller.openWebsite()
        }
        Rectangle {
            objectName: "websiteAddress"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: address.implicitWidth + 40
            implicitHeight: 40
            radius: 20
            color: Qt.rgba(1, 1, 1, addressPointer.containsMouse ? 0.16 : 0.08)
            border.width: 1
            border.color: Theme.faintBorder
            Text {
                id: address
                anchors.centerIn: parent
                text: controller.websiteText
                textFormat: Text.PlainText
                font: AppFonts.titleMedium
                color: Theme.amber
            }
            MouseArea {
                id: addressPointer
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: controller.openWebsite()
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTrId("to_add_manage")
            textFormat: Text.PlainText
            font: AppFonts.bodyLarge
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        Repeater {
            model: [
                { label: qsTrId("mac_address"), value: controller.macAddress, toast: "Copied MAC address" },
                { label: qsTrId("device_key"), value: controller.deviceKey, toast: "Copied Device Key" }
            ]
            Rectangle {
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: 64
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.06)
                border.width: 1
                border.color: Theme.faintBorder
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 12
                    Text {
                        text: modelData.label
                        textFormat: Text.PlainText
                        font: AppFonts.titleMedium
                        color: Theme.textSecondary
                    }
                    CopyTextWidget {
                        Layout.fillWidth: true
                        value: modelData.value
                        toastText: modelData.toast
                        indent: 10
                        textStyle: AppFonts.style(AppFonts.fontWeightBold, 18, 0.6)
                        onCopyRequested: (value, toast) => controller.copy(value, toast)
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }

    // While switching to another playlist.
    Rectangle {
        anchors.fill: parent
        visible: controller.switching
        color: Qt.rgba(0, 0, 0, 0.45)
        LoadingWidget {
            anchors.centerIn: parent
            size: 80
        }
        MouseArea { anchors.fill: parent }
    }

    Component.onCompleted: root.forceActiveFocus()
}
