import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane
import Norvane.Media

// The full-screen movie and episode player. Inputs: `contentType` ("movie" or "episod") and
// `contentId` (the movie's or the episode's id).
BackgroundWidget {
    id: page
    objectName: "playerScreen"

    property string contentType: "movie"
    property string contentId: ""
    readonly property alias controller: controller

    showTitleBar: controller.titleBarShown
    backgroundImage: "assets/images/background.png"

    PlayerScreenController {
        id: controller
        objectName: "playerScreenController"
        app: MyApp
        contentType: page.contentType
        contentId: page.contentId
    }

    FocusScope {
        id: area
        anchors.fill: parent
        focus: true

        Rectangle {
            anchors.fill: parent
            color: "black"
        }

        VideoView {
            id: video
            objectName: "playerVideo"
            player: controller.player
            anchors.centerIn: parent
            height: parent.height
            width: controller.aspect43 ? Math.min(parent.width, page.Window.height * 1.33) : parent.width
            subtitlesVisible: controller.subtitlesShown
            subtitleFontSize: controller.subtitleSize
            subtitleColor: controller.subtitleColor
            subtitleBackgroundColor: controller.subtitleBackgroundColor
            subtitleSideMargin: 20
            subtitleBottomMargin: 20
        }

        // Progress, previous/next, the episode strip for episodes; its back comes after the
        // confirmation.
        PlayerControlBar {
            id: bar
            objectName: "screenControlBar"
            anchors.fill: parent
            focus: true
            player: controller.player
            contentType: controller.contentType
            content: controller.content

            onBack: controller.goBack()
            onSkip: (next, episodIndex) => controller.skip(next, episodIndex)
            onRetry: controller.retry()
            onPictureMode: on => controller.setPictureMode(on)
            onSubtitleSizeSelected: size => controller.setSubtitleSize(size)
            onAspectSelected: fourThree => controller.setAspect(fourThree)
        }
    }

    // Pushed on the page stack: the keys come here as the page becomes the current one, when its
    // fade-in starts.
    StackView.onActivating: area.forceActiveFocus()

    Component.onCompleted: {
        controller.start()
        area.forceActiveFocus()
    }
}
