import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane

// The movie or series page: categories with their filter on one side, the summary of the current
// item, the order choice and the poster grid on the other. Everything it shows comes from its
// controller; the view only draws, forwards keys and pointer actions, and moves the focus.
FocusScope {
    id: page
    objectName: "contentScreen"

    property string contentsType: "movie"
    property var home: null
    readonly property bool large: UiHelpers.isLargeWindow(page.Window.width, page.Window.height)

    ContentScreenController {
        id: controller
        objectName: "contentsController"
        app: MyApp
        coverTarget: page.home
        contentsType: page.contentsType
        columns: page.large ? 6 : 5
        onFocusAreaChanged: page.placeFocus()
        onScrollGridToTop: scrollGrid.restart()
        onScrollCategoriesToTop: categoryList.positionViewAtBeginning()
        onSelectionChanged: {
            if (controller.focusArea === ContentScreenController.GridArea && controller.currentIndex >= 0)
                grid.positionViewAtIndex(controller.currentIndex, GridView.Contain)
            if (controller.highlightedCategoryIndex >= 0)
                categoryList.positionViewAtIndex(controller.highlightedCategoryIndex, ListView.Contain)
        }
    }

    // Scrolls the grid to its top in 300 ms, easing in with a bounce.
    NumberAnimation {
        id: scrollGrid
        target: grid
        property: "contentY"
        to: grid.originY
        duration: 300
        easing.type: Easing.InBounce
    }

    function placeFocus() {
        switch (controller.focusArea) {
        case ContentScreenController.FilterArea:
            filter.forceActiveFocus()
            break
        case ContentScreenController.GridArea:
            grid.forceActiveFocus()
            break
        default:
            categoryList.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        controller.start()
        page.placeFocus()
    }

    HeaderView {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Clear of the home screen's logo, which stands over the top corner of the body; a margin,
        // unlike the header's own offset, changes sides right to left.
        anchors.leftMargin: 40
        topSpace: 20
        bottomSpace: 10
        leftSpace: 10
        title: qsTrId(page.contentsType === "series" ? "series" : "movies")
    }

    LoadingWidget {
        anchors.centerIn: parent
        size: 80
        visible: controller.loading
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        // Shown while empty too: an empty category (no favourites yet) or a filter that matches no
        // category must leave the filter and the category column where the user can move on.
        visible: !controller.loading

        // Categories: one fifth of the width.
        Item {
            id: side
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 5

            SearchView {
                id: filter
                objectName: "categoryFilter"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: 10
                height: 40
                contentType: page.contentsType
                categoryMode: true
                hintText: qsTrId("search_category")
                onActiveFocusChanged: if (activeFocus) controller.setFocusArea(ContentScreenController.FilterArea)
                onFinished: controller.setFocusArea(ContentScreenController.CategoryArea)
                Keys.onPressed: event => event.accepted = controller.handleKey(event.key)
            }

            ListView {
                id: categoryList
                objectName: "categoryList"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: filter.bottom
                anchors.topMargin: 10
                anchors.bottom: parent.bottom
                anchors.rightMargin: 10
                clip: true
                model: controller.categories
                currentIndex: controller.highlightedCategoryIndex
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                onActiveFocusChanged: if (activeFocus) controller.setFocusArea(ContentScreenController.CategoryArea)
                Keys.onPressed: event => event.accepted = controller.handleKey(event.key, event.modifiers)

                property int dragFrom: -1

                // The row control draws the row and asks for the PIN of an adult category before
                // choosing it; the keys stay with the controller, which moves the highlight.
                delegate: Item {
                    id: row
                    required property int index
                    required property var categoryRef
                    width: ListView.view.width
                    height: 50
                    opacity: categoryList.dragFrom === index ? 0.0 : 1.0

                    CategoryItem {
                        id: categoryItem
                        objectName: "contentCategoryRow"
                        anchors.fill: parent
                        category: row.categoryRef
                        contentsType: page.contentsType
                        selected: row.index === controller.selectedCategoryIndex
                        highlighted: categoryList.activeFocus && row.index === controller.highlightedCategoryIndex
                        pointerArea.pressAndHoldInterval: 500
                        action: () => {
                            categoryList.forceActiveFocus()
                            controller.chooseCategory(row.categoryRef.id)
                        }
                    }

                    // A long press lifts the row; releasing it over another row moves it there.
                    Connections {
                        target: categoryItem.pointerArea
                        function onPressAndHold(mouse) {
                            if (!controller.canDrag(row.index))
                                return
                            categoryList.dragFrom = row.index
                            dragImage.label = categoryItem.label
                            dragImage.y = row.y - categoryList.contentY + mouse.y - 25
                            categoryList.interactive = false
                        }
                        function onPositionChanged(mouse) {
                            if (categoryList.dragFrom === row.index)
                                dragImage.y = row.y - categoryList.contentY + mouse.y - 25
                        }
                        function onReleased(mouse) {
                            if (categoryList.dragFrom !== row.index)
                                return
                            const to = categoryList.indexAt(10, row.y + mouse.y)
                            categoryList.dragFrom = -1
                            categoryList.interactive = true
                            if (to >= 0 && to !== row.index && controller.canDrag(to))
                                controller.moveCategory(row.index, to)
                        }
                        function onCanceled() {
                            categoryList.dragFrom = -1
                            categoryList.interactive = true
                        }
                    }
                }

                // The row being dragged follows the pointer along the column.
                Rectangle {
                    id: dragImage
                    property string label: ""
                    visible: categoryList.dragFrom >= 0
                    z: 10
                    width: Math.max(100, Math.min(categoryList.width, page.Window.width / 4))
                    height: 50
                    radius: 6
                    color: Theme.surfaceRaised
                    border.color: Theme.goldBorder
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 12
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

        // Summary, order and grid: four fifths of the width.
        Item {
            id: main
            anchors.left: side.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Item {
                id: topLine
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 56

                MarqueeText {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.right: orderButton.left
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: controller.title
                    font: AppFonts.titleLarge
                }

                OrderByBtn {
                    id: orderButton
                    objectName: "orderButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    labels: controller.orderLabels
                    currentIndex: controller.orderLabelIndex
                    onChanged: index => controller.setOrder(index)
                }
            }

            Item {
                id: infoPanel
                objectName: "infoPanel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: topLine.bottom
                anchors.leftMargin: 10
                height: 210
                visible: controller.title.length > 0

                Row {
                    id: facts
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    spacing: 10
                    height: 26

                    component Fact: Text {
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        color: Theme.textSecondary
                        textFormat: Text.PlainText
                    }
                    component Dot: Rectangle {
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Theme.textSecondary
                    }
                    component Box: Rectangle {
                        property alias text: boxText.text
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        height: 22
                        width: boxText.implicitWidth + 14
                        radius: 4
                        color: "transparent"
                        border.color: Theme.textSecondary
                        Text {
                            id: boxText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            color: Theme.textSecondary
                        }
                    }

                    Fact { text: controller.releaseYear; visible: text.length > 0 }
                    Dot { visible: controller.releaseYear.length > 0 && controller.duration.length > 0 }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: controller.duration.length > 0
                        width: 16
                        height: 16
                        source: Theme.image("timmer.png")
                        sourceSize: Qt.size(32, 32)
                    }
                    Fact { text: controller.duration; visible: text.length > 0 }
                    Dot { visible: controller.languages.length > 0 && (controller.duration.length > 0 || controller.releaseYear.length > 0) }
                    Fact { text: controller.languages; visible: text.length > 0 }
                    Box { text: controller.codec; visible: controller.codec.length > 0 }
                    Box { text: controller.rating; visible: controller.rating.length > 0 }
                }

                Text {
                    id: plot
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: facts.bottom
                    anchors.topMargin: 12
                    anchors.rightMargin: 20
                    text: controller.plot
                    textFormat: Text.PlainText
                    // Set explicitly so that it follows the page's side right to left, even for a
                    // plot written left to right.
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    lineHeight: 1.2
                    color: Theme.textPrimary
                }

                Row {
                    anchors.left: parent.left
                    anchors.top: plot.bottom
                    anchors.topMargin: 12
                    spacing: 10
                    visible: controller.genre.length > 0
                    Image {
                        width: 18
                        height: 18
                        source: Theme.image("detail_icon.png")
                        sourceSize: Qt.size(36, 36)
                    }
                    Text {
                        text: controller.genre
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                        width: infoPanel.width - 40
                    }
                }
            }

            GridView {
                id: grid
                objectName: "contentGrid"
                readonly property real spacing: page.large ? 10 : 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: infoPanel.bottom
                anchors.bottom: parent.bottom
                clip: true
                model: controller.contents
                // Never tiny cells: before the first layout the width is 0, and a grid of empty cells would
                // create a delegate for every poster of the catalogue.
                cellWidth: Math.max(120, width / controller.columns)
                cellHeight: (cellWidth - spacing) / 0.8 + spacing
                currentIndex: controller.currentIndex
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: 0
                // Tiles leaving the view are kept and handed to the tiles coming in: a new order
                // scrolls back to the top through far jumps, each of which replaces every tile.
                reuseItems: true
                ScrollBar.vertical: ScrollBar {}
                onActiveFocusChanged: if (activeFocus) controller.setFocusArea(ContentScreenController.GridArea)
                Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

                delegate: Item {
                    id: cell
                    required property int index
                    required property string contentId
                    required property string icon
                    required property string rating
                    required property bool liked
                    required property real progress
                    required property int progressPart
                    required property int restPart
                    width: grid.cellWidth
                    height: grid.cellHeight

                    ContentItem {
                        anchors.fill: parent
                        anchors.margins: grid.spacing / 2
                        isMovie: page.contentsType !== "series"
                        large: page.large
                        contentId: cell.contentId
                        icon: cell.icon
                        rating: cell.rating
                        liked: cell.liked
                        progress: cell.progress
                        progressPart: cell.progressPart
                        restPart: cell.restPart
                        selected: cell.index === controller.currentIndex
                        onHovered: controller.hoverContent(cell.index)
                        onClicked: {
                            grid.forceActiveFocus()
                            controller.openContent(cell.index)
                        }
                    }
                }
            }
        }
    }
}
