import QtQuick
import Norvane

// One row of the latest screen: its title (only when it has cards) over the horizontal cards.
Column {
    id: root

    property string title: ""
    property var model: null
    property int row: 0
    property int selectedRow: 0
    property int selectedIndex: -1
    readonly property alias list: cards

    signal hovered(int index)
    signal clicked(int index)

    spacing: 6

    // Anchored to the start side: a column alone keeps its children on the left right to left too.
    Text {
        id: heading
        anchors.left: parent.left
        visible: cards.count > 0
        height: 30
        text: root.title
        textFormat: Text.PlainText
        font: AppFonts.headlineSmall
        color: Theme.textPrimary
    }

    ListView {
        id: cards
        width: root.width
        height: root.height - heading.height - root.spacing
        orientation: ListView.Horizontal
        model: root.model
        clip: true
        currentIndex: root.selectedRow === root.row ? root.selectedIndex : -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 400
        delegate: LatestContentItem {
            required property int index
            required property string icon
            required property string title
            height: cards.height
            imageUrl: icon
            caption: title
            selected: cards.currentIndex === index
            onHovered: root.hovered(index)
            onClicked: root.clicked(index)
        }
    }
}
