import QtQuick
import Norvane

// One result row of the search screen: its title over a horizontal list of cards (channel cards,
// or movie and series posters).
Column {
    id: root

    property string title: ""
    property var model: null
    property bool channelCards: false
    property int row: 0
    property int selectedRow: 0
    property int selectedIndex: -1
    readonly property alias list: cards

    signal hovered(int index)
    signal clicked(int index)

    spacing: 8

    // Anchored to the start side: a column alone keeps its children on the left right to left too.
    Text {
        anchors.left: parent.left
        height: 32
        text: root.title
        textFormat: Text.PlainText
        font: AppFonts.headlineSmall
        color: Theme.textPrimary
    }

    ListView {
        id: cards
        width: root.width
        height: root.channelCards ? 200 : 320
        orientation: ListView.Horizontal
        spacing: 5
        model: root.model
        clip: true
        currentIndex: root.selectedRow === root.row ? root.selectedIndex : -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 500
        delegate: Loader {
            id: card
            required property int index
            required property string icon
            required property string title
            required property string rating
            required property bool liked
            sourceComponent: root.channelCards ? channelCard : contentCard

            Component {
                id: channelCard
                SearchChannelItem {
                    imageUrl: card.icon
                    title: card.title
                    selected: cards.currentIndex === card.index
                    onHovered: root.hovered(card.index)
                    onClicked: root.clicked(card.index)
                }
            }
            Component {
                id: contentCard
                SearchItem {
                    imageUrl: card.icon
                    title: card.title
                    rating: card.rating
                    liked: card.liked
                    selected: cards.currentIndex === card.index
                    onHovered: root.hovered(card.index)
                    onClicked: root.clicked(card.index)
                }
            }
        }
    }
}
