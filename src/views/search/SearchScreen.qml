import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Norvane

// Finds channels, movies and series of the loaded catalogue by title as the user types. Shown in
// the home screen's body, or as a page of its own (with a Back button) to look a title up.
FocusScope {
    id: root
    objectName: "searchScreen"

    // Set by the home screen; its body is replaced by the live TV page when a channel is opened.
    property var home: null
    // A page of its own (from a cast member's movies): Back button, no channel row.
    property bool showBackButton: false
    property string initialText: ""
    readonly property bool large: UiHelpers.isLargeWindow(Window.width, Window.height)

    SearchScreenController {
        id: controller
        objectName: "searchController"
        app: MyApp
        home: root.home
        subPage: root.showBackButton
        onFocusSearchField: field.forceActiveFocus()
        onScrollResultsToTop: results.contentY = 0
        onSelectionMoved: (row, index, scroll) => {
            const block = row === SearchScreenController.ChannelRow ? channelBlock
                        : row === SearchScreenController.MovieRow ? movieBlock : seriesBlock
            if (scroll) {
                block.list.positionViewAtIndex(index, ListView.Contain)
                if (index === 0) {
                    const step = root.large ? 240 : 210
                    const target = row === SearchScreenController.ChannelRow ? 0
                                 : row === SearchScreenController.MovieRow ? step : 2 * step
                    results.contentY = Math.max(0, Math.min(target, results.contentHeight - results.height))
                }
            }
            focusDelay.restart()
        }
    }

    // The selected card takes the keyboard focus 50 ms after a move.
    Timer {
        id: focusDelay
        interval: 50
        onTriggered: keyHandle.forceActiveFocus()
    }

    AfterLayoutMixin {
        onAfterFirstLayout: {
            if (!root.showBackButton)
                field.forceActiveFocus()
        }
    }

    // Keys that neither the field nor a card took.
    // As a page of its own it draws the page background itself.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -30
        visible: root.showBackButton
        color: Theme.background
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key, root.LayoutMirroring.enabled)

    Item {
        id: keyHandle
        focus: true
    }

    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 30
        // Clear of the side menu's logo.
        anchors.leftMargin: root.showBackButton ? 30 : 50
        spacing: 16

        // On the start side, also right to left (a column places its children on the left).
        Row {
            anchors.left: parent.left
            spacing: 12
            BackBtn {
                visible: root.showBackButton
                anchors.verticalCenter: parent.verticalCenter
                onPressed: controller.back()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("search")
                textFormat: Text.PlainText
                font: AppFonts.style(AppFonts.fontWeightBold, 38, 0.4)
                color: Theme.headerText
            }
        }

        Item {
            width: parent.width
            height: 52

            SearchView {
                id: field
                objectName: "searchField"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: root.large ? 500 : 400
                height: 40
                categoryMode: false
                hintText: qsTrId("search")
                initialText: root.initialText
                changeCallback: text => controller.searchText = text
                // The keyboard's search action hands the keys to the results.
                onFinished: keyHandle.forceActiveFocus()
            }

            SortChoiceButton {
                anchors.right: parent.right
                anchors.rightMargin: root.showBackButton ? 30 : 0
                anchors.verticalCenter: parent.verticalCenter
                onChosen: index => controller.sortIndex = index
            }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: controller.loading
        size: 80
    }

    Flickable {
        id: results
        objectName: "searchResults"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        visible: !controller.loading
        contentHeight: rows.height + 30
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Behavior on contentY { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: rows
            width: results.width
            spacing: 24

            SearchRow {
                id: channelBlock
                objectName: "channelRow"
                visible: controller.showChannelRow
                width: parent.width
                title: qsTrId("live")
                model: controller.channels
                channelCards: true
                row: SearchScreenController.ChannelRow
                selectedRow: controller.selectedRow
                selectedIndex: controller.selectedIndex
                onHovered: index => controller.select(SearchScreenController.ChannelRow, index, false)
                onClicked: index => controller.open(SearchScreenController.ChannelRow, index)
            }
            SearchRow {
                id: movieBlock
                objectName: "movieRow"
                visible: controller.showMovieRow
                width: parent.width
                title: qsTrId("movies")
                model: controller.movies
                row: SearchScreenController.MovieRow
                selectedRow: controller.selectedRow
                selectedIndex: controller.selectedIndex
                onHovered: index => controller.select(SearchScreenController.MovieRow, index, false)
                onClicked: index => controller.open(SearchScreenController.MovieRow, index)
            }
            SearchRow {
                id: seriesBlock
                objectName: "seriesRow"
                visible: controller.showSeriesRow
                width: parent.width
                title: qsTrId("series")
                model: controller.series
                row: SearchScreenController.SeriesRow
                selectedRow: controller.selectedRow
                selectedIndex: controller.selectedIndex
                onHovered: index => controller.select(SearchScreenController.SeriesRow, index, false)
                onClicked: index => controller.open(SearchScreenController.SeriesRow, index)
            }
        }
    }

    Component.onCompleted: {
        // The field shows the initial text without reporting it: the search starts from it here.
        controller.searchText = root.initialText
        keyHandle.forceActiveFocus()
        field.forceActiveFocus()
    }
}
