import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Norvane

// A movie's detail page: poster, facts, plot, genre, Watch Now / Trailer / Favorite and its cast.
// Input: the movie's id.
BackgroundWidget {
    id: page
    objectName: "contentDetailScreen"

    property string contentId: ""
    readonly property bool large: UiHelpers.isLargeWindow(page.Window.width, page.Window.height)

    showTitleBar: true
    backgroundImage: "assets/images/background.png"

    ContentDetailScreenController {
        id: controller
        objectName: "contentDetailController"
        app: MyApp
        contentId: page.contentId
    }

    DetailBackdrop {
        anchors.fill: parent
        source: controller.backdropUrl
    }

    FocusScope {
        id: keyHandle
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            contentHeight: column.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column
                width: parent.width
                spacing: 20

                RowLayout {
                    Layout.topMargin: 10
                    spacing: 10
                    BackBtn {
                        objectName: "backButton"
                        onPressed: controller.goBack()
                    }
                    HeaderView {
                        title: qsTrId("movies")
                    }
                }

                DetailHeader {
                    Layout.fillWidth: true
                    controller: controller

                    NormalBtn {
                        objectName: "watchNowButton"
                        faceWidth: 180
                        fitContent: true
                        text: qsTrId("watch_now")
                        trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
                        onClicked: controller.play()
                    }
                    NormalBtn {
                        objectName: "trailerButton"
                        visible: controller.trailerId.length > 0
                        faceWidth: 180
                        fitContent: true
                        text: qsTrId("trailer")
                        trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
                        onClicked: controller.openTrailer()
                    }
                    NormalBtn {
                        objectName: "favoriteButton"
                        faceWidth: 180
                        fitContent: true
                        text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                        trailing: Component { TintedIcon { source: "favorite.svg"; tint: Theme.textPrimary; width: 20; height: 20 } }
                        onClicked: controller.toggleLike()
                    }
                }

                Text {
                    visible: controller.castModel.count > 0
                    text: qsTrId("cast")
                    textFormat: Text.PlainText
                    font: AppFonts.headlineMedium
                    color: Theme.textPrimary
                }

                ListView {
                    id: castRow
                    objectName: "castRow"
                    visible: controller.castModel.count > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: (page.large ? 180 : 150) + 30 + 40
                    orientation: ListView.Horizontal
                    spacing: 0
                    clip: true
                    model: controller.castModel
                    currentIndex: controller.selectedCastIndex
                    highlightFollowsCurrentItem: false
                    highlightMoveDuration: 200
                    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

                    delegate: CastItem {
                        required property int index
                        required property string name
                        required property string icon
                        height: castRow.height
                        width: (castRow.height - 40) * 3 / 4
                        large: page.large
                        castName: name
                        castIcon: icon
                        selected: controller.castRowActive && controller.selectedCastIndex === index
                        onHovered: controller.hoverCast(index)
                        onClicked: controller.openCast(index)
                    }
                }
            }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        size: 80
        visible: controller.loading
    }

    // Pushed on the page stack, the page is not yet in the window when it is completed: the keys
    // come to it as it becomes the current page, when its fade-in starts (a key pressed during the
    // fade belongs to it, not to the page it covers).
    StackView.onActivating: keyHandle.forceActiveFocus()
    Component.onCompleted: {
        keyHandle.forceActiveFocus()
        controller.start()
    }
    // Back from a page pushed from here: the keys come to this page again.
    Connections {
        target: controller
        function onNavigationAllowedChanged() {
            if (controller.navigationAllowed)
                keyHandle.forceActiveFocus()
        }
    }
}
