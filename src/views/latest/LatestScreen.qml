import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane

// The home screen's first body: the preview of the card under the cursor over two rows, the last
// added movies and the last added series.
FocusScope {
    id: root
    objectName: "latestScreen"

    // Set by the home screen: the cover of the card under the cursor goes to its background.
    property var home: null
    readonly property bool large: UiHelpers.isLargeWindow(Window.width, Window.height)

    LatestScreenController {
        id: controller
        objectName: "latestController"
        app: MyApp
        home: root.home
        onSelectionMoved: (row, index, scroll) => {
            const list = row === LatestScreenController.MovieRow ? movieBlock.list : seriesBlock.list
            if (scroll)
                list.positionViewAtIndex(index, ListView.Contain)
            if (scroll && row === LatestScreenController.SeriesRow)
                body.contentY = Math.max(0, Math.min(body.contentHeight - body.height, seriesBlock.y - 40))
            else if (scroll)
                body.contentY = 0
            focusDelay.restart()
        }
    }

    // The card takes the keyboard focus 50 ms after a move.
    Timer {
        id: focusDelay
        interval: 50
        onTriggered: keyHandle.forceActiveFocus()
    }

    AfterLayoutMixin {
        onAfterFirstLayout: keyHandle.forceActiveFocus()
    }

    Item {
        id: keyHandle
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => event.accepted = controller.handleKey(event.key, root.LayoutMirroring.enabled)
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: controller.loading
        size: 80
    }

    Flickable {
        id: body
        anchors.fill: parent
        anchors.topMargin: 30
        visible: !controller.loading
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Behavior on contentY { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: body.width
            spacing: 10

            // Title of the previewed card and the order choice.
            Item {
                width: parent.width
                height: 64
                MarqueeText {
                    objectName: "previewTitle"
                    anchors.left: parent.left
                    anchors.right: order.left
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    height: 56
                    text: controller.previewTitle
                    font: AppFonts.style(AppFonts.fontWeightBold, 40, 0.4)
                }
                SortChoiceButton {
                    id: order
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onChosen: index => controller.sortIndex = index
                }
            }

            // The previewed card's details.
            Item {
                width: parent.width
                height: root.large ? 230 : 200
                visible: true

                Column {
                    anchors.fill: parent
                    spacing: 12
                    visible: controller.previewTitle.length > 0

                    // Anchored to the start side (mirrored right to left; a column alone places its
                    // children on the left in both directions).
                    Row {
                        anchors.left: parent.left
                        spacing: 10
                        height: 28
                        Text {
                            visible: controller.releaseYear.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: controller.releaseYear + "  ."
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: Theme.textPrimary
                        }
                        Image {
                            visible: controller.duration.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            source: Theme.image("timmer.png")
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            visible: controller.duration.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: controller.duration + "  ."
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: Theme.textPrimary
                        }
                        Text {
                            visible: controller.countryCount.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: controller.countryCount + " " + qsTrId("language")
                            textFormat: Text.PlainText
                            font: AppFonts.titleMedium
                            color: Theme.textPrimary
                        }
                        Repeater {
                            model: [controller.videoCodec, controller.rating]
                            Rectangle {
                                required property string modelData
                                visible: modelData.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                width: boxText.implicitWidth + 14
                                height: 24
                                radius: 4
                                color: "transparent"
                                border.width: 1
                                border.color: Qt.rgba(1, 1, 1, 0.6)
                                Text {
                                    id: boxText
                                    anchors.centerIn: parent
                                    text: parent.modelData.toUpperCase()
                                    textFormat: Text.PlainText
                                    font: AppFonts.titleSmall
                                    color: Theme.textPrimary
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "previewDescription"
                        anchors.left: parent.left
                        width: Math.min(parent.width, 1100)
                        horizontalAlignment: Text.AlignLeft
                        text: controller.description
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                        maximumLineCount: root.large ? 8 : 6
                        elide: Text.ElideRight
                        lineHeight: 1.2
                    }
                    Row {
                        anchors.left: parent.left
                        visible: controller.genre.length > 0
                        spacing: 8
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            source: Theme.image("detail_icon.png")
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            text: controller.genre
                            textFormat: Text.PlainText
                            font: AppFonts.titleSmall
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            LatestRow {
                id: movieBlock
                width: parent.width
                height: root.large ? 300 : 260
                title: qsTrId("last_added_movies")
                model: controller.movies
                row: LatestScreenController.MovieRow
                selectedRow: controller.selectedRow
                selectedIndex: controller.selectedIndex
                onHovered: index => controller.select(LatestScreenController.MovieRow, index, false)
                onClicked: index => controller.open(LatestScreenController.MovieRow, index)
            }
            LatestRow {
                id: seriesBlock
                width: parent.width
                height: root.large ? 300 : 260
                title: qsTrId("last_added_series")
                model: controller.series
                row: LatestScreenController.SeriesRow
                selectedRow: controller.selectedRow
                selectedIndex: controller.selectedIndex
                onHovered: index => controller.select(LatestScreenController.SeriesRow, index, false)
                onClicked: index => controller.open(LatestScreenController.SeriesRow, index)
            }
        }
    }
}
