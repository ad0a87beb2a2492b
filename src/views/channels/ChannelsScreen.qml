import QtQuick
import QtQuick.Controls
import Norvane
import Norvane.Media

// Live TV: categories, channels and the preview of the channel playing, with its guide lines; the
// preview turns into the full-window player. The logic is the controller's; this file lays out.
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
            categoryList.forceActiveFocus()
        }
        onFocusChannelRow: row => {
            channelList.currentIndex = row
            channelList.forceActiveFocus()
        }
        onScrollCategoriesTo: row => categoryList.positionViewAtIndex(row, ListView.Beginning)
        onScrollChannelsTo: row => channelList.positionViewAtIndex(row, ListView.Beginning)
        // Once the views have followed the flag: the keys go to the player or back to the list.
        onFullWindowChanged: Qt.callLater(() => {
            if (controller.fullWindow)
                page.forceActiveFocus()
            else
                channelList.forceActiveFocus()
        })
    }

    // Judges the stream once a second: the spinner while it loads, the no-signal picture once it
    // gave up, and a re-open when it stopped.
    PlaybackMonitor {
        id: monitor
        objectName: "channelsMonitor"
        player: controller.player
        live: true
        active: controller.pageActive && controller.playEnabled
        onRetry: controller.retry()
    }

    AfterLayoutMixin {
        onAfterFirstLayout: controller.start()
    }

    // Keys of the full-window player: back, and the previous/next channel. The lists are hidden
    // then, so the keys arrive here.
    Keys.onPressed: event => {
        if (!controller.fullWindow)
            return
        switch (event.key) {
        case Qt.Key_Escape:
        case Qt.Key_Back:
        case Qt.Key_Backspace:
            controller.leaveFullWindow()
            event.accepted = true
            break
        case Qt.Key_Up:
        case Qt.Key_PageUp:
            controller.skip(false)
            event.accepted = true
            break
        case Qt.Key_Down:
        case Qt.Key_PageDown:
            controller.skip(true)
            event.accepted = true
            break
        }
    }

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

                    Rectangle {
                        id: filterBox
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 6
                        height: 40
                        radius: 20
                        color: Theme.hoverFill
                        border.color: Theme.faintBorder

                        Image {
                            id: searchIcon
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/images/menu_search.png"
                            sourceSize.height: 18
                            height: 18
                            fillMode: Image.PreserveAspectFit
                        }
                        TextField {
                            id: filterField
                            objectName: "categoryFilter"
                            anchors.left: searchIcon.right
                            anchors.right: clearButton.left
                            anchors.verticalCenter: parent.verticalCenter
                            placeholderText: qsTrId("search_category")
                            placeholderTextColor: Theme.textFaint
                            color: Theme.textPrimary
                            font: AppFonts.bodyLarge
                            background: null
                            // The holder's text once, not as a binding: its answers lag the keys by a moment.
                            Component.onCompleted: text = MyApp.contentBloc ? MyApp.contentBloc.state.secondSearchTitle : ""
                            onTextEdited: MyApp.contentBloc.searchTitle(text)
                            onAccepted: categoryList.forceActiveFocus()
                            KeyNavigation.down: categoryList
                        }
                        Text {
                            id: clearButton
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            visible: filterField.text.length > 0
                            width: visible ? implicitWidth : 0
                            text: "\u2715"
                            color: Theme.textSecondary
                            font: AppFonts.titleMedium
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -6
                                onClicked: {
                                    filterField.text = ""
                                    MyApp.contentBloc.searchTitle("")
                                }
                            }
                        }
                    }

                    ListView {
                        id: categoryList
                        objectName: "categoryList"
                        anchors.top: filterBox.bottom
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
                        Keys.onUpPressed: decrementCurrentIndex()
                        Keys.onDownPressed: incrementCurrentIndex()
                        Keys.onReturnPressed: controller.chooseCategory(currentIndex)
                        Keys.onEnterPressed: controller.chooseCategory(currentIndex)

                        delegate: Item {
                            id: categoryRow
                            required property int index
                            required property string label
                            required property int itemCount
                            required property bool selected
                            readonly property bool highlighted: categoryList.activeFocus && categoryList.currentIndex === index
                            width: categoryList.width
                            height: 50

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 2
                                radius: 6
                                color: categoryRow.highlighted || categoryHover.hovered ? Theme.hoverFill : "transparent"
                                border.color: categoryRow.highlighted ? Theme.goldBorder : "transparent"
                            }
                            Text {
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                anchors.right: countText.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: categoryRow.label
                                elide: Text.ElideRight
                                font.family: AppFonts.titleMedium.family
                                font.pixelSize: 16
                                font.bold: categoryRow.selected
                                color: categoryRow.selected ? Theme.textPrimary : Theme.textSecondary
                                horizontalAlignment: Text.AlignLeft
                            }
                            Text {
                                id: countText
                                anchors.right: bar.left
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                text: categoryRow.itemCount
                                font: AppFonts.titleSmall
                                color: categoryRow.selected ? Theme.textPrimary : Theme.textFaint
                            }
                            Rectangle {
                                id: bar
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: categoryRow.selected ? 4 : 0
                                height: 18
                                color: Theme.amber
                            }
                            HoverHandler {
                                id: categoryHover
                            }
                            TapHandler {
                                onTapped: {
                                    categoryList.currentIndex = categoryRow.index
                                    controller.chooseCategory(categoryRow.index)
                                }
                                onLongPressed: controller.startDrag(categoryRow.index)
                                longPressThreshold: 0.5
                            }
                            DropArea {
                                anchors.fill: parent
                                onDropped: controller.dropOn(categoryRow.index)
                            }
                        }
                    }
                }

                // Channel column (3 parts of 5).
                ListView {
                    id: channelList
                    objectName: "channelList"
                    anchors.left: categoryColumn.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    clip: true
                    model: controller.channels
                    keyNavigationEnabled: true
                    highlightMoveDuration: 0
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    KeyNavigation.left: categoryList
                    Keys.onUpPressed: decrementCurrentIndex()
                    Keys.onDownPressed: incrementCurrentIndex()
                    Keys.onReturnPressed: controller.chooseChannel(currentIndex)
                    Keys.onEnterPressed: controller.chooseChannel(currentIndex)

                    delegate: Item {
                        id: channelRow
                        required property int index
                        required property int number
                        required property string name
                        required property string icon
                        required property bool archived
                        required property bool liked
                        required property bool playing
                        readonly property bool highlighted: channelList.activeFocus && channelList.currentIndex === index
                        width: channelList.width
                        height: 50

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: 6
                            color: channelRow.highlighted || channelHover.hovered ? Theme.hoverFill : "transparent"
                            border.color: channelRow.highlighted ? Theme.goldBorder : "transparent"
                        }
                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10

                            Text {
                                width: 40
                                text: channelRow.number
                                font: AppFonts.titleSmall
                                color: Theme.textSecondary
                                anchors.verticalCenter: parent.verticalCenter
                                horizontalAlignment: Text.AlignLeft
                            }
                            Image {
                                width: 25
                                height: 20
                                anchors.verticalCenter: parent.verticalCenter
                                source: channelRow.icon.length > 0 && status !== Image.Error ? channelRow.icon : "qrc:/assets/images/logo.png"
                                sourceSize.width: 50
                                sourceSize.height: 40
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                            }
                            Image {
                                visible: channelRow.archived && controller.showArchiveIcon
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/assets/images/timmer.png"
                                sourceSize.width: 32
                            }
                            Text {
                                width: channelRow.width - 180
                                anchors.verticalCenter: parent.verticalCenter
                                text: channelRow.name
                                elide: Text.ElideRight
                                font.family: AppFonts.titleMedium.family
                                font.pixelSize: 16
                                font.bold: channelRow.playing
                                color: channelRow.playing ? Theme.amber : Theme.textPrimary
                                horizontalAlignment: Text.AlignLeft
                            }
                            Text {
                                visible: channelRow.liked && !channelRow.playing
                                text: "\u2665"
                                color: Theme.error
                                font: AppFonts.titleMedium
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Image {
                                visible: channelRow.playing
                                width: 20
                                height: 20
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/assets/images/live_stream.png"
                                sourceSize.width: 40
                            }
                        }
                        HoverHandler {
                            id: channelHover
                        }
                        TapHandler {
                            onTapped: {
                                channelList.currentIndex = channelRow.index
                                channelList.forceActiveFocus()
                                controller.chooseChannel(channelRow.index)
                            }
                        }
                    }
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
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font: AppFonts.headlineMedium
                    color: Theme.textPrimary
                    horizontalAlignment: Text.AlignLeft
                }

                // The guide lines. Each is one text cut to the width: a row of two texts whose width
                // followed its own place would never settle when mirrored, and its endless layout
                // passes starved the lists of theirs (right to left the page showed no rows at all).
                Repeater {
                    model: controller.programs
                    delegate: ProgramItem {
                        required property var programRef
                        // The model's "onAir" sets the line's own flag.
                        required onAir
                        width: parent ? parent.width : 0
                        program: programRef
                    }
                }

                Row {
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

    // --- the video, in the preview box or over the whole page --------------------------------
    Item {
        id: videoHost
        parent: controller.fullWindow ? page : previewBox
        anchors.fill: parent
        visible: controller.hasChannel

        VideoView {
            id: video
            objectName: "channelVideo"
            anchors.fill: parent
            player: controller.player
            visible: controller.playEnabled
        }
        LoadingWidget {
            anchors.centerIn: parent
            size: 80
            visible: monitor.spinnerShown && controller.playEnabled
        }
        Rectangle {
            objectName: "noSignal"
            anchors.fill: parent
            color: "black"
            visible: monitor.noSignalShown && controller.playEnabled
            Image {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.5
                height: width
                source: "qrc:/assets/images/no_signal.svg"
                sourceSize.width: width
                fillMode: Image.PreserveAspectFit
            }
        }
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
