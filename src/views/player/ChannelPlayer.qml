import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane
import Norvane.Media

// The live channel player: the preview beside the channel list, the full-window view (both on the
// host's player) and, pushed as a page of its own with `contentType` "program", the catch-up
// player. Black while playing is disabled.
//
// Hosts set the inputs and listen to back(), skip(next), retry() and pictureMode(on). A host that
// owns no player leaves `player` empty and the player makes one of its own.
FocusScope {
    id: root
    objectName: "channelPlayer"

    property MediaPlayer player: null
    property string contentType: "channel"
    property bool isActive: true
    property string channelId: ""
    property bool disposePlayer: false
    property bool isPreview: false
    property bool playEnabled: true
    readonly property alias controller: controller

    signal back()
    signal skip(bool next)
    signal retry()
    signal pictureMode(bool on)

    ChannelPlayerController {
        id: controller
        objectName: "channelPlayerController"
        app: MyApp
        contentType: root.contentType
        isActive: root.isActive
        channelId: root.channelId
        disposePlayer: root.disposePlayer
        isPreview: root.isPreview
        playEnabled: root.playEnabled
        // Pushed on the page stack (the catch-up player): leaving closes the page.
        isPage: root.StackView.view !== null

        onBackRequested: root.back()
        onSkipRequested: next => root.skip(next)
        onRetryRequested: root.retry()
        onPictureModeRequested: on => root.pictureMode(on)
    }

    onPlayerChanged: if (root.player) controller.player = root.player

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    VideoView {
        id: video
        objectName: "channelVideo"
        visible: root.playEnabled
        player: root.playEnabled ? controller.player : null
        anchors.centerIn: parent
        height: parent.height
        width: controller.aspect43 ? Math.min(parent.width, root.Window.height * 1.33) : parent.width
        subtitlesVisible: controller.subtitlesShown
        subtitleFontSize: controller.subtitleSize
        subtitleColor: controller.subtitleColor
        subtitleBackgroundColor: controller.subtitleBackgroundColor
        subtitleSideMargin: 16
        subtitleBottomMargin: 24
    }

    // Drawn over the video: the status overlay always; the bars, side panel and
    // picture-in-picture only outside the preview.
    PlayerControlBar {
        id: bar
        objectName: "channelControlBar"
        anchors.fill: parent
        focus: true
        player: controller.player
        contentType: root.contentType
        content: controller.channelRef
        hideControls: root.isPreview
        active: !controller.holding

        onBack: controller.goBack()
        onSkip: (next, episodIndex) => controller.skip(next)
        onRetry: controller.requestRetry()
        onPictureMode: on => controller.setPictureMode(on)
        onSubtitleSizeSelected: size => controller.setSubtitleSize(size)
        onAspectSelected: fourThree => controller.setAspect(fourThree)
    }

    // Pushed on the page stack: the keys come here as the page becomes the current one, when its
    // fade-in starts.
    StackView.onActivating: root.forceActiveFocus()

    Component.onCompleted: {
        if (root.player)
            controller.player = root.player
        controller.start()
    }
}
