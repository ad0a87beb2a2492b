import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane
import Norvane.Media

// Live TV: categories, channels and the preview of the channel playing, with its guide lines; the
// preview turns into the full-window player. The logic is the controller's; this file lays out.
// The rows are the shared row controls, which ask for the PIN themselves and then call the
// controller with the row's id; the arrow keys move the focused row, Enter acts on it.
FocusScope {
    id: page
    objectName: "channelsScreen"

    // The home screen's controller (its menu toggle), and the optional channel to open on.
    property var home: null
    property string channelId: ""

    ChannelsScreenController {
        id: controller
        objectName: "channelsController"
        app: MyApp
        channelId: page.channelId
        onMenuToggleRequested: {
            if (page.home)
                page.home.toggleMenu()
        }
        onFocusCategoryRow: row => {
            categoryList.currentIndex = row
            if (!controller.fullWindow)
                categoryList.forceActiveFocus()
        }
        // The row follows always; the focus only while the lists show (a choice that opened the
        // full window leaves the keys with the player).
        onFocusChannelRow: row => {
            channelList.currentIndex = row
            if (!controller.fullWindow)
                channelList.forceActiveFocus()
        }
        onScrollCategoriesTo: row => categoryList.positionViewAtIndex(row, ListView.Beginning)
        onScrollChannelsTo: row => channelList.positionViewAtIndex(row, ListView.Beginning)
        // Once the views have followed the flag: the keys go to the player or back to the list.
        onFullWindowChanged: Qt.callLater(() => {
            if (controller.fullWindow)
                channelPlayer.forceActiveFocus()
            else
                channelList.forceActiveFocus()
        })
    }

    AfterLayoutMixin {
        onAfterFirstLayout: controller.start()
    }

    // Channel up/down in the full-window player. The player's control bar has the keys there and
    // takes the arrows itself (seek, volume); the page keys are what it leaves, and back when the
    // focus is anywhere else on the page.
    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    // --- list view --------------------------------------------------------------------------
    Item {
        id: listView
        anchors.fill: parent
        visible: !controller.fullWindow

        Item {
            id: leftHalf
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 2

            Text {
                id: heading
                objectName: "liveHeading"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 20
                // Clear of the home screen's logo, which stands over the top corner of the body.
                anchors.leftMargin: 60
                text: qsTrId("live")
                textFormat: Text.PlainText
                font: AppFonts.headlineLarge
                color: Theme.headerText
                horizontalAlignment: Text.AlignLeft
            }

            LoadingWidget {
                anchors.centerIn: parent
                size: 80
                visible: controller.loading
            }

            Item {
                id: columns
                anchors.top: heading.bottom
                anchors.topMargin: 16
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: !controller.loading

                // Category column (2 parts of 5).
                Item {
                    id: categoryColumn
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width * 2 / 5

                    SearchView {
                        id: filterField
                        objectName: "categoryFilter"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 6
                        height: 40
                        contentType: "channel"
                        categoryMode: true
                        hintText: qsTrId("search_category")
                        onFinished: categoryList.forceActiveFocus()
                        KeyNavigation.down: categoryList
                    }

                    ListView {
                        id: categoryList
                        objectName: "categoryList"
                        anchors.top: filterField.bottom
                        anchors.topMargin: 8
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        clip: true
                        model: controller.categories
                        keyNavigationEnabled: true
                        highlightMoveDuration: 0
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        KeyNavigation.right: channelList
                        KeyNavigation.up: filterField
                        // Up and Down move the focused row; with Ctrl they move the category
                        // itself (rows from the fourth on), as a drag does.
                        Keys.onUpPressed: event => {
                            if (event.modifiers & Qt.ControlModifier)
                                categoryList.moveByKeys(-1)
                            else
                                decrementCurrentIndex()
                        }
                        Keys.onDownPressed: event => {
                            if (event.modifiers & Qt.ControlModifier)
                                categoryList.moveByKeys(1)
                            else
                                incrementCurrentIndex()
                        }

                        property int dragFrom: -1

                        function moveByKeys(step) {
                            const from = categoryList.currentIndex
                            const to = from + step
                            if (!controller.canDrag(from) || !controller.canDrag(to))
                                return
                            controller.startDrag(from)
                            controller.dropOn(to)
                        }

                        // Each row is a focus scope, so the focus the list gives its current row
                        // reaches the row control (its frame, its Enter).
                        delegate: FocusScope {
                            id: categoryRow
                            required property int index
                            required property string categoryId
                            required property var categoryRef
                            required property bool selected
                            width: categoryList.width
                            height: 50
                            focus: ListView.isCurrentItem
                            opacity: categoryList.dragFrom === index ? 0.0 : 1.0

                            CategoryItem {
                                id: categoryItem
                                objectName: "categoryRow"
                                anchors.fill: parent
                                anchors.margins: 2
                                focus: true
                                category: categoryRow.categoryRef
                                contentsType: "channel"
                                selected: categoryRow.selected
                                highlighted: categoryList.activeFocus && categoryList.currentIndex === categoryRow.index
                                pointerArea.pressAndHoldInterval: 500
                                action: () => controller.chooseCategory(categoryRow.categoryId)
                                onTriggered: categoryList.currentIndex = categoryRow.index
                            }

                            // A long press lifts the row; releasing it over another row moves the
                            // category there.
                            Connections {
                                target: categoryItem.pointerArea
                                function onPressAndHold(mouse) {
                                    if (!controller.canDrag(categoryRow.index))
                                        return
                                    controller.startDrag(categoryRow.index)
                                    categoryList.dragFrom = categoryRow.index
                                    dragImage.label = categoryItem.label
                                    dragImage.y = categoryRow.y - categoryList.contentY + mouse.y - 25
                                    categoryList.interactive = false
                                }
                                function onPositionChanged(mouse) {
                                    if (categoryList.dragFrom === categoryRow.index)
                                        dragImage.y = categoryRow.y - categoryList.contentY + mouse.y - 25
                                }
                                function onReleased(mouse) {
                                    if (categoryList.dragFrom !== categoryRow.index)
                                        return
                                    const to = categoryList.indexAt(10, categoryRow.y + mouse.y)
                                    categoryList.dragFrom = -1
                                    categoryList.interactive = true
                                    if (to >= 0 && to !== categoryRow.index)
                                        controller.dropOn(to)
                                    else
                                        controller.endDrag()
                                }
                                function onCanceled() {
                                    categoryList.dragFrom = -1
                                    categoryList.interactive = true
                                    controller.endDrag()
                                }
                            }
                        }

                        // The row being dragged follows the pointer along the column.
                        Rectangle {
                            id: dragImage
                            property string label: ""
                            visible: categoryList.dragFrom >= 0
                            z: 10
                            width: Math.max(100, Math.min(categoryList.width, page.Window.width * 0.15))
                            height: 50
                            radius: 6
                            color: Theme.surfaceRaised
                            border.color: Theme.goldBorder
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 12
                                verticalAlignment: Text.AlignVCenter
                                text: dragImage.label
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                                elide: Text.ElideRight
                            }
                        }
                    }
                }

                // Channel column (3 parts of 5).
                ChannelRowsView {
                    id: channelList
                    objectName: "channelList"
                    anchors.left: categoryColumn.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    model: controller.channels
                    KeyNavigation.left: categoryList
                    onChosen: channelId => controller.chooseChannel(channelId)
                }
            }
        }

        // Right half: the preview, the channel's name, its guide lines and the two buttons.
        Item {
            id: rightHalf
            anchors.left: leftHalf.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 80
            anchors.bottom: parent.bottom
            visible: controller.hasChannel

            Rectangle {
                id: previewBox
                objectName: "previewBox"
                anchors.left: parent.left
                anchors.right: parent.right
                height: width * 9 / 16
                radius: 10
                color: "black"
                clip: true

                TapHandler {
                    onTapped: controller.previewClicked()
                }
            }

            Column {
                anchors.top: previewBox.bottom
                anchors.topMargin: 14
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 8

                Text {
                    objectName: "currentChannelName"
                    width: parent.width
                    text: controller.currentChannelName + (controller.currentChannelLiked ? "  \u2665" : "")
                    textFormat: Text.PlainText
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font: AppFonts.headlineMedium
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignLeft
                }

                Repeater {
                    model: controller.programs
                    delegate: ProgramItem {
                        required property var programRef
                        // The model's "onAir" sets the row's own flag.
                        required onAir
                        width: parent ? parent.width : 0
                        program: programRef
                    }
                }

                // On the start side, also right to left (a column keeps its children on the left).
                Row {
                    anchors.left: parent.left
                    spacing: 12
                    NormalBtn {
                        objectName: "epgButton"
                        text: qsTrId("epg").toUpperCase()
                        leadingImage: "qrc:/assets/images/timmer.png"
                        faceWidth: 160
                        onClicked: controller.openCatchUp()
                    }
                    NormalBtn {
                        objectName: "favoriteButton"
                        text: controller.currentChannelLiked ? qsTrId("remove_favorites") : qsTrId("favorite")
                        faceWidth: 260
                        onClicked: controller.toggleFavorite()
                    }
                }
            }
        }
    }

    // --- the channel player, in the preview box or over the whole page ------------------------
    // One player view on the page's player: moved into the page for the full window, where its
    // control bar is shown and has the keys; in the preview it only draws and the lists keep the keys.
    ChannelPlayer {
        id: channelPlayer
        objectName: "channelPlayerView"
        parent: controller.fullWindow ? page : previewBox
        anchors.fill: parent
        visible: controller.hasChannel
        player: controller.player
        contentType: "channel"
        channelId: controller.currentChannelId
        isPreview: !controller.fullWindow
        isActive: controller.pageActive
        playEnabled: controller.playEnabled
        onBack: controller.leaveFullWindow()
        onSkip: next => controller.skip(next)
    }

    // A double click in the full-window player comes back to the lists.
    Item {
        anchors.fill: parent
        TapHandler {
            enabled: controller.fullWindow
            onDoubleTapped: controller.leaveFullWindow()
        }
    }
}
