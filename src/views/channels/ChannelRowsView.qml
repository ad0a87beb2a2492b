import QtQuick
import QtQuick.Controls
import Norvane

// The channels of the shown category, one `ChannelItem` a row; Up and Down move the current row.
// A category can hold tens of thousands of channels and a drag of the scroll bar replaces every
// row at once: rows that leave the view are kept and handed to the rows coming in rather than
// destroyed and built again.
ListView {
    id: list

    // A row was clicked or Enter pressed on it; the page decides whether the PIN comes first.
    signal chosen(string channelId)

    clip: true
    reuseItems: true
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Keys.onUpPressed: decrementCurrentIndex()
    Keys.onDownPressed: incrementCurrentIndex()

    delegate: FocusScope {
        id: channelRow
        required property int index
        required property int number
        required property string channelId
        required property var channelRef
        required property bool playing
        width: list.width
        height: 50
        focus: ListView.isCurrentItem

        ChannelItem {
            anchors.fill: parent
            anchors.margins: 2
            focus: true
            number: channelRow.number
            channel: channelRow.channelRef
            playing: channelRow.playing
            action: () => list.chosen(channelRow.channelId)
            onTriggered: {
                list.currentIndex = channelRow.index
                list.forceActiveFocus()
            }
        }
    }
}
