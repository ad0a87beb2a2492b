import QtQuick
import Norvane

// A result card's title: one bold line with an ellipsis, scrolling as a marquee while the card is
// selected.
Item {
    id: root

    property string text: ""
    property bool scrolling: false
    readonly property font titleFont: AppFonts.style(AppFonts.fontWeightBold, 15, 0.4)

    height: 28

    Text {
        anchors.fill: parent
        visible: !root.scrolling
        text: root.text
        textFormat: Text.PlainText
        font: root.titleFont
        color: Theme.textPrimary
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    MarqueeText {
        anchors.fill: parent
        visible: root.scrolling
        text: root.text
        font: root.titleFont
    }
}
