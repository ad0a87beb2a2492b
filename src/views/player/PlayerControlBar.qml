import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Norvane

// Drawn over the video by every player: the status overlay (buffering spinner, no-signal picture)
// always, and, while the pointer moves over the player, the top, middle and bottom bars. It owns the
// playback monitor, the keys of playback, picture-in-picture, the side panel of playback settings,
// the track choosers and the episode list; the logic is PlayerControlBarController's.
FocusScope {
    id: root
    objectName: "playerControlBar"

    // Arguments, in the order the players give them.
    property QtObject player: null
    property string contentType: "movie"      // movie, episod, channel or program
    property var content: null                // contentRef, episodRef or channelRef
    property bool hideControls: false         // the live preview: only the status overlay
    // False while the host holds playback on purpose (its page is covered, playing is disabled).
    property bool active: true

    signal back()
    signal skip(bool next, int episodIndex)
    signal retry()
    signal pictureMode(bool on)
    signal subtitleSizeSelected(real size)
    signal aspectSelected(bool fourThree)

    readonly property alias controller: controller
    readonly property alias monitor: controller.monitor

    focus: true

    PlayerControlBarController {
        id: controller
        objectName: "controlBarController"
        app: MyApp
        player: root.player
        contentType: root.contentType
        content: root.content
        hideControls: root.hideControls
        window: root.Window.window
        // A minimised window is a deliberate pause too.
        active: root.active && root.Window.visibility !== Window.Minimized
        onBackRequested: root.back()
        onSkipRequested: (next, index) => root.skip(next, index)
        onRetryRequested: root.retry()
        onPictureModeRequested: on => root.pictureMode(on)
        onSubtitleSizeSelected: size => root.subtitleSizeSelected(size)
        onAspectSelected: fourThree => root.aspectSelected(fourThree)
        onEpisodListRequested: episodSheet.open()
        onEpisodListClosed: episodSheet.close()
    }

    WindowShell {
        id: shell
        window: root.Window.window
    }

    Component.onCompleted: {
        controller.start()
        // The live preview leaves the keys to its page's lists; every other player takes them.
        if (!root.hideControls)
            root.forceActiveFocus()
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    // Pointer over the player: shows the controls, hides them when it leaves; in picture mode the
    // whole area drags the window. The preview handles no clicks (its page does).
    MouseArea {
        id: pointer
        objectName: "playerPointer"
        anchors.fill: parent
        enabled: !root.hideControls
        hoverEnabled: true
        cursorShape: controller.controlsVisible ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: mouse => {
            controller.pointerMoved()
            if (controller.pictureMode && pressed)
                shell.dragTo(mapToGlobal(mouse.x, mouse.y))
        }
        onPressed: mouse => {
            root.forceActiveFocus()
            if (controller.pictureMode)
                shell.beginMove(mapToGlobal(mouse.x, mouse.y))
        }
        onReleased: if (controller.pictureMode) shell.endMove()
        onClicked: controller.pointerMoved()
        onExited: controller.pointerLeft()
    }

    // Status overlay.
    LoadingWidget {
        objectName: "bufferingSpinner"
        anchors.centerIn: parent
        size: 80
        visible: controller.monitor.spinnerShown && !controller.pictureMode
    }
    NosignalWidget {
        objectName: "noSignal"
        anchors.fill: parent
        visible: controller.monitor.noSignalShown && !controller.pictureMode
    }

    // Leaves picture mode.
    PlayerBarButton {
        objectName: "pipOut"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 8
        size: 36
        picture: "pip_out.png"
        visible: controller.pictureMode && controller.controlsVisible
        onClicked: controller.setPictureMode(false)
    }

    Item {
        id: bars
        objectName: "playerBars"
        anchors.fill: parent
        visible: controller.barsShown

        // Top bar: back, title, clock.
        Rectangle {
            id: topBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 60
            color: Qt.rgba(0, 0, 0, 0.6)

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 20
                spacing: 12

                Item {
                    objectName: "backButton"
                    Layout.preferredWidth: backRow.implicitWidth
                    Layout.fillHeight: true
                    Row {
                        id: backRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        BackBtn {
                            anchors.verticalCenter: parent.verticalCenter
                            onPressed: controller.goBack()
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Back"
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: Theme.textPrimary
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: controller.goBack()
                            }
                        }
                    }
                }
                Text {
                    objectName: "playerTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: controller.title
                    textFormat: Text.PlainText
                    font: AppFonts.titleLarge
                    color: Theme.textPrimary
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                TimeCounter {
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }

        // Middle: the volume column at the bottom left, picture-in-picture at the bottom right.
        ColumnLayout {
            objectName: "volumeColumn"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: 16
            spacing: 4

            PlayerBarButton {
                objectName: "volumeUp"
                Layout.alignment: Qt.AlignHCenter
                size: 36
                glyph: "volumeUp"
                onClicked: controller.volumeUp()
            }
            Slider {
                id: volumeSlider
                objectName: "volumeSlider"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 140
                orientation: Qt.Vertical
                from: 0
                to: 1
                value: controller.volume / 200
                onMoved: controller.setVolumeFraction(value)
            }
            PlayerBarButton {
                objectName: "volumeDown"
                Layout.alignment: Qt.AlignHCenter
                size: 36
                glyph: "volumeDown"
                onClicked: controller.volumeDown()
            }
        }

        PlayerBarButton {
            objectName: "pipIn"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: 16
            size: 44
            picture: "pip_in.png"
            onClicked: controller.setPictureMode(true)
        }

        // Bottom bar.
        Rectangle {
            id: bottomBar
            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: bottomColumn.implicitHeight + 20
            color: Qt.rgba(0, 0, 0, 0.6)

            ColumnLayout {
                id: bottomColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                spacing: 6

                // Channel information (live and catch-up).
                RowLayout {
                    objectName: "channelInfo"
                    visible: controller.isChannel || root.contentType === "program"
                    Layout.fillWidth: true
                    spacing: 12

                    Image {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        source: controller.channelIcon.length > 0 ? controller.channelIcon : Theme.image("logo.png")
                        sourceSize: Qt.size(100, 100)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        // Aligned toward the logo, also for a Latin name in a right-to-left
                        // window (left alignment follows the mirroring; a name's own direction does not).
                        Text {
                            objectName: "channelNameLine"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: controller.channelName
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: Theme.textPrimary
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 100
                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                visible: controller.currentProgramText.length > 0
                                LiveMarkWidget { visible: controller.currentOnAir }
                                Text {
                                    visible: controller.currentOnAir && controller.videoSizeText.length > 0
                                    text: controller.videoSizeText
                                    textFormat: Text.PlainText
                                    font: AppFonts.bodyMedium
                                    color: Theme.textSecondary
                                }
                                Text {
                                    objectName: "currentProgramLine"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: controller.currentProgramText
                                    textFormat: Text.PlainText
                                    font: AppFonts.bodyLarge
                                    color: Theme.textPrimary
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                visible: controller.nextProgramText.length > 0
                                Text {
                                    objectName: "nextProgramLine"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: controller.nextProgramText
                                    textFormat: Text.PlainText
                                    font: AppFonts.bodyLarge
                                    color: Theme.textSecondary
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                LiveMarkWidget { visible: controller.currentOnAir }
                            }
                        }
                    }
                }

                // The seek bar: everything but a live channel. It runs the way the language reads.
                Slider {
                    id: seekBar
                    objectName: "seekBar"
                    visible: !controller.isChannel
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    from: 0
                    to: 1
                    value: controller.player && controller.player.duration > 0
                           ? controller.player.position / controller.player.duration : 0
                    onMoved: controller.seekTo(value)
                }

                // The progress line.
                Item {
                    objectName: "progressLine"
                    Layout.fillWidth: true
                    Layout.preferredHeight: controller.isChannel ? liveProgress.implicitHeight : 20

                    RowLayout {
                        anchors.fill: parent
                        visible: !controller.isChannel
                        Text {
                            objectName: "positionText"
                            text: controller.positionText
                            textFormat: Text.PlainText
                            font: AppFonts.bodyMedium
                            color: Theme.textPrimary
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "durationText"
                            text: controller.durationText
                            textFormat: Text.PlainText
                            font: AppFonts.bodyMedium
                            color: Theme.textPrimary
                        }
                    }

                    ColumnLayout {
                        id: liveProgress
                        anchors.left: parent.left
                        anchors.right: parent.right
                        visible: controller.isChannel
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            visible: controller.currentProgramText.length === 0
                            LiveMarkWidget {}
                            Text {
                                text: controller.videoSizeText
                                textFormat: Text.PlainText
                                font: AppFonts.bodyMedium
                                color: Theme.textSecondary
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 3
                            Rectangle {
                                anchors.fill: parent
                                color: controller.programShare >= 0 ? Qt.rgba(1, 1, 1, 0.3) : "white"
                            }
                            Rectangle {
                                objectName: "programElapsed"
                                anchors.left: parent.left
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                width: parent.width * Math.max(0, controller.programShare)
                                color: "white"
                                visible: controller.programShare >= 0
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            visible: controller.programShare >= 0
                            Text { text: controller.programStartText; textFormat: Text.PlainText; font: AppFonts.bodySmall; color: Theme.textSecondary }
                            Item { Layout.fillWidth: true }
                            Text { text: controller.programStopText; textFormat: Text.PlainText; font: AppFonts.bodySmall; color: Theme.textSecondary }
                        }
                    }
                }

                // The button row.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 50

                    Row {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        PlayerBarButton { objectName: "audioButton"; glyph: "audio"; onClicked: controller.chooseAudioTrack() }
                        PlayerBarButton { objectName: "subtitleButton"; picture: "subtitle.png"; onClicked: controller.chooseSubtitleTrack() }
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        PlayerBarButton { objectName: "previousButton"; glyph: "previous"; onClicked: controller.skipTo(false, -1) }
                        PlayerBarButton { objectName: "backTenButton"; glyph: "back10"; onClicked: controller.seekBack() }
                        PlayerBarButton {
                            objectName: "playPauseButton"
                            size: 54
                            glyph: controller.paused ? "play" : "pause"
                            onClicked: controller.playOrPause()
                        }
                        PlayerBarButton { objectName: "forwardTenButton"; glyph: "forward10"; onClicked: controller.seekForward() }
                        PlayerBarButton { objectName: "nextButton"; glyph: "next"; onClicked: controller.skipTo(true, -1) }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        PlayerBarButton {
                            objectName: "loopButton"
                            picture: controller.loop ? "exit-loop.png" : "loop.png"
                            onClicked: controller.toggleLoop()
                        }
                        PlayerBarButton {
                            objectName: "settingsButton"
                            glyph: "settings"
                            onClicked: controller.sidePanelOpen = true
                        }
                        PlayerBarButton { objectName: "fullScreenButton"; glyph: "fullscreen"; onClicked: controller.toggleFullScreen() }
                    }
                }

                PlayerBarButton {
                    objectName: "episodListButton"
                    Layout.alignment: Qt.AlignHCenter
                    visible: controller.isEpisod
                    size: 36
                    glyph: "down"
                    onClicked: controller.openEpisodList()
                }
            }
        }
    }

    // Side panel of playback settings, at the trailing edge.
    MouseArea {
        anchors.fill: parent
        visible: controller.sidePanelOpen
        onClicked: controller.sidePanelOpen = false
    }
    PlayerSettingsPanel {
        objectName: "sidePanel"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        height: Math.min(630, parent.height)
        visible: controller.sidePanelOpen
        controller: root.controller
    }

    // The episode list, in a sheet at the bottom no wider than the window.
    Popup {
        id: episodSheet
        objectName: "episodSheet"
        parent: Overlay.overlay
        modal: true
        padding: 0
        width: parent ? Math.min(parent.width, root.Window.width) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        height: sheetLoader.item ? sheetLoader.item.implicitHeight : 240
        background: null
        onClosed: root.forceActiveFocus()

        Loader {
            id: sheetLoader
            anchors.fill: parent
            active: episodSheet.visible
            focus: true
            sourceComponent: PlayerEpisodList {
                answer: index => controller.episodAnswered(index)
            }
        }
    }
}
