import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Norvane

// Catch-up: recorded past programmes of channels that keep an archive. In the home screen's body it
// lists archive categories and channels beside the programme panel; given `channelId` (the live TV
// page's "EPG" button) it shows that channel's programme panel alone, with a back button.
BackgroundWidget {
    id: page
    objectName: "replyScreen"

    property string channelId: ""
    property var home: null
    readonly property bool single: controller.singleChannel
    // The arrow toward the next column: the columns swap sides in right-to-left languages.
    readonly property int forwardKey: LayoutMirroring.enabled ? Qt.Key_Left : Qt.Key_Right
    readonly property int backwardKey: LayoutMirroring.enabled ? Qt.Key_Right : Qt.Key_Left

    showTitleBar: single
    showBackground: false

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    ReplyScreenController {
        id: controller
        objectName: "replyController"
        app: MyApp
        channelId: page.channelId
        onCategoryChosen: index => {
            channelList.positionViewAtBeginning()
            categoryList.currentIndex = index
            categoryList.forceActiveFocus()
        }
    }

    // Browser form: the heading and the two columns on one half, the programme panel on the other.
    Item {
        id: browser
        anchors.fill: parent
        visible: !page.single

        Item {
            id: listsHalf
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 2

            HeaderView {
                id: heading
                anchors.left: parent.left
                anchors.right: parent.right
                // Margins, unlike the header's own x offset, change sides right to left.
                anchors.leftMargin: 40
                anchors.rightMargin: 10
                title: qsTrId("catch_up")
                topSpace: 20
                bottomSpace: 15
                leftSpace: 10
            }

            LoadingWidget {
                anchors.centerIn: parent
                visible: controller.contentLoading
                size: 60
            }

            ListView {
                id: categoryList
                objectName: "replyCategories"
                anchors.left: parent.left
                anchors.top: heading.bottom
                anchors.bottom: parent.bottom
                anchors.leftMargin: 10
                width: (parent.width - 30) * 2 / 5
                visible: !controller.contentLoading && count > 0
                clip: true
                focus: !page.single
                activeFocusOnTab: true
                keyNavigationEnabled: true
                model: controller.categories
                currentIndex: controller.selectedCategoryIndex
                boundsBehavior: Flickable.StopAtBounds
                delegate: CategoryItem {
                    required property int index
                    required category
                    width: ListView.view.width
                    archiveOnly: true
                    selected: index === controller.selectedCategoryIndex
                    highlighted: selected && controller.categoryHighlighted
                    action: () => controller.chooseCategory(index)
                }
                Keys.onPressed: event => {
                    if (event.key === page.forwardKey && channelList.count > 0) {
                        channelList.forceActiveFocus()
                        event.accepted = true
                    }
                }
            }

            ListView {
                id: channelList
                objectName: "replyChannels"
                anchors.left: categoryList.right
                anchors.right: parent.right
                anchors.top: heading.bottom
                anchors.bottom: parent.bottom
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                visible: !controller.contentLoading && categoryList.count > 0
                clip: true
                activeFocusOnTab: true
                keyNavigationEnabled: true
                model: controller.channels
                currentIndex: controller.selectedChannelIndex
                boundsBehavior: Flickable.StopAtBounds
                delegate: ChannelItem {
                    required property int index
                    required channel
                    width: ListView.view.width
                    number: index + 1
                    playing: index === controller.selectedChannelIndex
                    action: () => controller.chooseChannel(index)
                }
                Keys.onPressed: event => {
                    if (event.key === page.backwardKey) {
                        categoryList.forceActiveFocus()
                        event.accepted = true
                    } else if (event.key === page.forwardKey) {
                        event.accepted = browserPanel.takeFocus()
                    }
                }
            }
        }

        ProgramPanel {
            id: browserPanel
            anchors.left: listsHalf.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 20
            visible: controller.channels.count > 0
            columns: 3
            onLeave: channelList.forceActiveFocus()
        }
    }

    // Single-channel form: a back button over the channel's programme panel.
    Item {
        anchors.fill: parent
        visible: page.single

        Row {
            id: backRow
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 20
            spacing: 12
            BackBtn {
                id: backButton
                objectName: "replyBack"
                anchors.verticalCenter: parent.verticalCenter
                onPressed: controller.goBack()
                KeyNavigation.down: singlePanel
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Back"
                textFormat: Text.PlainText
                font: AppFonts.titleLarge
                color: Theme.textPrimary
            }
            HeaderView {
                anchors.verticalCenter: parent.verticalCenter
                title: qsTrId("epg")
                leftSpace: 30
            }
        }

        ProgramPanel {
            id: singlePanel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: backRow.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 20
            visible: page.single
            columns: 5
            onLeave: backButton.forceActiveFocus()
        }
    }

    // The chosen channel's name, the selected programme's detail, the day tabs and the cards.
    component ProgramPanel: FocusScope {
        id: panel
        property int columns: 3
        signal leave()

        // Gives the keyboard to the cards (or the day tabs); false when there is nothing to take it.
        function takeFocus() {
            if (grid.count > 0) {
                grid.forceActiveFocus()
                return true
            }
            if (dayTabs.count > 0) {
                dayTabs.forceActiveFocus()
                return true
            }
            return false
        }

        Column {
            id: top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 10
            spacing: 10

            Text {
                width: parent.width
                text: controller.channelName
                textFormat: Text.PlainText
                font: AppFonts.titleLarge
                color: Theme.textFaint
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }

            Column {
                width: parent.width
                spacing: 8
                visible: controller.programs.count > 0

                // One line that fades out toward its end rather than being cut.
                Item {
                    width: parent.width
                    height: 34
                    clip: true
                    layer.enabled: detailTitle.implicitWidth > width
                    layer.effect: OpacityMask {
                        maskSource: LinearGradient {
                            width: panel.width
                            height: 34
                            start: Qt.point(page.LayoutMirroring.enabled ? width : 0, 0)
                            end: Qt.point(page.LayoutMirroring.enabled ? 0 : width, 0)
                            gradient: Gradient {
                                GradientStop { position: 0.8; color: "white" }
                                GradientStop { position: 1.0; color: "transparent" }
                            }
                        }
                    }
                    Text {
                        id: detailTitle
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: controller.detail.title ?? ""
                        textFormat: Text.PlainText
                        font: AppFonts.headlineMedium
                        color: Theme.textPrimary
                    }
                }
                Row {
                    anchors.left: parent.left
                    spacing: 8
                    Text {
                        text: controller.detail.startText ?? ""
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: "#4caf50"
                    }
                    Text {
                        text: "-"
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: Theme.textSecondary
                    }
                    Text {
                        text: controller.detail.stopText ?? ""
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: "#ef5350"
                    }
                    Image {
                        width: 18
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                        source: Theme.image("assets/images/timmer.png")
                        sourceSize: Qt.size(36, 36)
                    }
                    Text {
                        text: controller.detail.durationText ?? ""
                        textFormat: Text.PlainText
                        font: AppFonts.bodyLarge
                        color: Theme.textSecondary
                    }
                }
                Text {
                    width: parent.width
                    text: controller.detail.description ?? ""
                    textFormat: Text.PlainText
                    font: AppFonts.bodyMedium
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }

        LoadingWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: top.bottom
            anchors.topMargin: 60
            visible: controller.loading && controller.hasChannel
            size: 60
        }

        ListView {
            id: dayTabs
            objectName: "replyDays"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: top.bottom
            anchors.topMargin: 15
            height: 44
            visible: !controller.loading && count > 0
            orientation: ListView.Horizontal
            clip: true
            spacing: 6
            activeFocusOnTab: true
            keyNavigationEnabled: false
            model: controller.days
            currentIndex: controller.selectedDay
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
            delegate: Item {
                id: dayTab
                required property int index
                required property string modelData
                readonly property bool selected: index === controller.selectedDay
                width: dayText.implicitWidth + 30
                height: 44
                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: dayArea.containsMouse || (dayTabs.activeFocus && dayTab.selected) ? Theme.hoverFill
                                                                                             : "transparent"
                }
                Text {
                    id: dayText
                    anchors.centerIn: parent
                    text: dayTab.modelData
                    textFormat: Text.PlainText
                    font: AppFonts.titleMedium
                    color: dayTab.selected ? Theme.textPrimary : Theme.textFaint
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 16
                    height: 3
                    visible: dayTab.selected
                    color: Theme.amber
                }
                MouseArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: controller.selectDay(dayTab.index)
                }
            }
            Keys.onPressed: event => {
                const next = LayoutMirroring.enabled ? Qt.Key_Left : Qt.Key_Right
                const previous = LayoutMirroring.enabled ? Qt.Key_Right : Qt.Key_Left
                if (event.key === next && controller.selectedDay + 1 < count) {
                    controller.selectDay(controller.selectedDay + 1)
                } else if (event.key === previous && controller.selectedDay > 0) {
                    controller.selectDay(controller.selectedDay - 1)
                } else if (event.key === previous) {
                    panel.leave()
                } else if (event.key === Qt.Key_Down && grid.count > 0) {
                    grid.forceActiveFocus()
                } else if (event.key === Qt.Key_Up && page.single) {
                    panel.leave()
                } else {
                    return
                }
                event.accepted = true
            }
        }

        GridView {
            id: grid
            objectName: "replyPrograms"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: dayTabs.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 15
            visible: !controller.loading && dayTabs.count > 0
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            cellWidth: Math.floor(width / panel.columns)
            cellHeight: 165
            model: controller.programs
            currentIndex: Math.max(0, controller.selectedProgram)
            boundsBehavior: Flickable.StopAtBounds
            onCurrentIndexChanged: if (activeFocus) controller.hoverProgram(currentIndex)
            delegate: Item {
                id: cell
                required property int index
                required property string title
                required property string startText
                required property string stopText
                required property string durationText
                width: grid.cellWidth
                height: grid.cellHeight
                ReplyProgramItem {
                    anchors.fill: parent
                    anchors.margins: 6
                    title: cell.title
                    startText: cell.startText
                    stopText: cell.stopText
                    durationText: cell.durationText
                    selected: cell.index === controller.selectedProgram
                    focus: cell.GridView.isCurrentItem
                    // The grid's current card follows the selection through its binding.
                    onEntered: scenePosition => controller.pointAtProgram(cell.index, scenePosition)
                    onClicked: controller.chooseProgram(cell.index)
                }
            }
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Up && currentIndex < panel.columns) {
                    dayTabs.forceActiveFocus()
                    event.accepted = true
                } else if (event.key === page.backwardKey && currentIndex % panel.columns === 0) {
                    panel.leave()
                    event.accepted = true
                }
            }
        }
    }

    // The keyboard follows the user into the page once there is something to walk: the category
    // column (browser form; the home menu keeps the focus otherwise), or the programme cards (single-
    // channel form; the back button while there are none).
    property bool focusTaken: false
    function takeFocusOnce() {
        if (page.focusTaken)
            return
        if (!page.single && categoryList.count > 0) {
            page.focusTaken = true
            categoryList.forceActiveFocus()
        } else if (page.single && !controller.loading) {
            page.focusTaken = true
            if (!singlePanel.takeFocus())
                backButton.forceActiveFocus()
        }
    }
    Connections {
        target: controller
        function onChanged() {
            Qt.callLater(page.takeFocusOnce)
        }
    }

    // Back from the catch-up player, the single-channel form (a page of its own) takes the keys
    // again; the browser form lives in the home body, which hands them out itself.
    StackView.onActivating: {
        if (page.single && page.focusTaken && !singlePanel.takeFocus())
            backButton.forceActiveFocus()
    }

    Component.onCompleted: {
        controller.start()
        Qt.callLater(page.takeFocusOnce)
    }
}
