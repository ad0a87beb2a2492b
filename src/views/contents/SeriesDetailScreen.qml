import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Norvane

// A series' detail page: poster, facts, plot, genre, Play / Trailer / Favorite, the seasons as tabs
// and the chosen season's episodes as tiles. Input: the series' id.
BackgroundWidget {
    id: page
    objectName: "seriesDetailScreen"

    property string contentId: ""
    readonly property bool large: UiHelpers.isLargeWindow(page.Window.width, page.Window.height)

    showTitleBar: true
    backgroundImage: "assets/images/background.png"

    SeriesDetailScreenController {
        id: controller
        objectName: "seriesDetailController"
        app: MyApp
        contentId: page.contentId
        columns: page.large ? 5 : 4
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
            id: scroller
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
                        title: qsTrId("series")
                    }
                }

                DetailHeader {
                    Layout.fillWidth: true
                    controller: controller

                    NormalBtn {
                        objectName: "playButton"
                        fitContent: true
                        text: qsTrId("play")
                        trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
                        onClicked: controller.play()
                    }
                    NormalBtn {
                        objectName: "trailerButton"
                        fitContent: true
                        visible: controller.trailerId.length > 0
                        text: qsTrId("trailer")
                        trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
                        onClicked: controller.openTrailer()
                    }
                    NormalBtn {
                        objectName: "favoriteButton"
                        fitContent: true
                        text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                        trailing: Component { TintedIcon { source: "favorite.svg"; tint: Theme.textPrimary; width: 20; height: 20 } }
                        onClicked: controller.toggleLike()
                    }
                }

                ListView {
                    id: seasonTabs
                    objectName: "seasonTabs"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    orientation: ListView.Horizontal
                    spacing: 24
                    clip: true
                    model: controller.seasonNames
                    currentIndex: controller.selectedSeasonIndex
                    delegate: Item {
                        required property int index
                        required property string modelData
                        readonly property bool chosen: index === controller.selectedSeasonIndex
                        width: tabText.implicitWidth + 8
                        height: seasonTabs.height
                        Text {
                            id: tabText
                            anchors.centerIn: parent
                            text: modelData
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: chosen ? Theme.textPrimary : Theme.textSecondary
                        }
                        Row {
                            visible: chosen
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            Rectangle { width: tabText.implicitWidth / 2; height: 3; color: "red" }
                            Rectangle { width: tabText.implicitWidth / 2; height: 3; color: "white" }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: controller.selectSeason(index)
                        }
                    }
                }

                GridView {
                    id: episodGrid
                    objectName: "episodGrid"
                    readonly property int columns: controller.columns
                    readonly property int shown: controller.episodModel.count
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(page.Window.width / (columns * 1.2) * Math.min(shown / columns + 1, 2),
                                                     page.large ? 300 : 270)
                    cellWidth: width / columns
                    cellHeight: cellWidth / 1.2 + 100
                    clip: true
                    model: controller.episodModel
                    currentIndex: controller.selectedEpisodIndex
                    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, GridView.Contain)
                    delegate: EpisodItem {
                        required property int index
                        required title
                        required icon
                        required overview
                        required minutes
                        required label
                        required progress
                        required watched
                        width: episodGrid.cellWidth
                        height: episodGrid.cellHeight
                        fallbackIcon: controller.posterUrl
                        selected: index === controller.selectedEpisodIndex
                        onClicked: controller.playEpisod(index)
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

    Connections {
        target: controller
        function onScrollEpisodsToTop() {
            episodGrid.positionViewAtBeginning()
        }
        function onNavigationAllowedChanged() {
            if (controller.navigationAllowed)
                keyHandle.forceActiveFocus()
        }
    }

    // Pushed on the page stack, the page is not yet in the window when it is completed: the keys
    // come to it as it becomes the current page, when its fade-in starts (a key pressed during the
    // fade belongs to it, not to the page it covers).
    StackView.onActivating: keyHandle.forceActiveFocus()
    Component.onCompleted: {
        keyHandle.forceActiveFocus()
        controller.start()
    }
}
