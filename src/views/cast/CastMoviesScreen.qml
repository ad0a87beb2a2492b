import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Norvane

// One cast member's movie credits: the selected one large (poster, title, date, vote, overview, Find
// Movie and Trailer) over a row of cards. Inputs: the person's TMDB id and name.
BackgroundWidget {
    id: page
    objectName: "castMoviesScreen"

    property string castId: ""
    property string castName: ""
    property string castIcon: ""
    readonly property bool large: UiHelpers.isLargeWindow(page.Window.width, page.Window.height)

    showTitleBar: true
    backgroundImage: "assets/images/background.png"

    CastMoviesScreenController {
        id: controller
        objectName: "castMoviesController"
        app: MyApp
        castId: page.castId
    }

    Item {
        anchors.fill: parent
        Image {
            anchors.fill: parent
            visible: controller.hasSelection && status === Image.Ready
            source: controller.selectedIcon
            sourceSize: Qt.size(440, 660)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.87)
        }
    }

    FocusScope {
        id: keyHandle
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            spacing: 20

            RowLayout {
                Layout.topMargin: 10
                spacing: 10
                BackBtn {
                    objectName: "backButton"
                    onPressed: controller.goBack()
                }
                Text {
                    text: page.castName
                    textFormat: Text.PlainText
                    font: AppFonts.headlineLarge
                    color: Theme.textPrimary
                }
            }

            RowLayout {
                visible: !controller.loading && controller.hasSelection
                spacing: 30

                Rectangle {
                    Layout.preferredWidth: page.large ? 270 : 200
                    Layout.preferredHeight: page.large ? 400 : 300
                    radius: 8
                    color: "#555"
                    Item {
                        id: bigPoster
                        anchors.fill: parent
                        layer.enabled: true
                        layer.effect: OpacityMask {
                            maskSource: Rectangle { width: bigPoster.width; height: bigPoster.height; radius: 8 }
                        }
                        DefaultImageWidget {
                            anchors.fill: parent
                            visible: posterImage.status !== Image.Ready
                            error: posterImage.status === Image.Error
                        }
                        Image {
                            id: posterImage
                            anchors.fill: parent
                            source: controller.selectedIcon
                            sourceSize: Qt.size(440, 660)
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            visible: status === Image.Ready
                        }
                    }
                }

                ColumnLayout {
                    Layout.preferredHeight: page.large ? 400 : 300
                    Layout.fillWidth: true
                    spacing: 14
                    Text {
                        objectName: "selectedTitle"
                        Layout.fillWidth: true
                        text: controller.selectedTitle
                        textFormat: Text.PlainText
                        font.family: AppFonts.headlineLarge.family
                        font.weight: AppFonts.fontWeightBold
                        font.pixelSize: 40
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        spacing: 12
                        Text {
                            text: controller.selectedReleaseDate
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: Theme.textPrimary
                        }
                        Rectangle {
                            implicitWidth: vote.implicitWidth + 14
                            implicitHeight: vote.implicitHeight + 6
                            radius: 4
                            color: Theme.ratingBadge
                            Text {
                                id: vote
                                anchors.centerIn: parent
                                text: controller.selectedVote
                                textFormat: Text.PlainText
                                font: AppFonts.bodyMedium
                                color: Theme.textPrimary
                            }
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: controller.selectedOverview
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: Theme.textPrimary
                        wrapMode: Text.WordWrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                    Item { Layout.fillHeight: true }
                    RowLayout {
                        spacing: 10
                        NormalBtn {
                            objectName: "findMovieButton"
                            faceWidth: 200
                            fitContent: true
                            text: qsTrId("find_movie")
                            trailing: Component { TintedIcon { source: "menu_search.png"; width: 20; height: 20 } }
                            onClicked: controller.findMovie()
                        }
                        NormalBtn {
                            objectName: "castTrailerButton"
                            visible: controller.hasTrailer
                            faceWidth: 200
                            fitContent: true
                            text: qsTrId("trailer")
                            trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
                            onClicked: controller.openTrailer()
                        }
                    }
                }
            }

            ListView {
                id: creditRow
                objectName: "creditRow"
                visible: !controller.loading && controller.movieModel.count > 0
                Layout.fillWidth: true
                Layout.topMargin: page.large ? 50 : 20
                Layout.preferredHeight: (page.large ? 280 : 210) + 20
                orientation: ListView.Horizontal
                clip: true
                model: controller.movieModel
                currentIndex: controller.selectedIndex
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                delegate: CastMovieItem {
                    required property int index
                    required title
                    required icon
                    large: page.large
                    cardWidth: page.large ? 200 : 150
                    cardHeight: page.large ? 280 : 210
                    selected: index === controller.selectedIndex
                    onHovered: controller.select(index)
                    onClicked: controller.findMovie(index)
                }
            }

            Item { Layout.fillHeight: true }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        size: 80
        visible: controller.loading
    }

    Connections {
        target: controller
        function onKeysEnabledChanged() {
            if (controller.keysEnabled)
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
