import QtQuick
import Norvane

// One line of a row: cut with an ellipsis, or scrolling endlessly (50 pixels a second) while
// `running` and the text does not fit.
Item {
    id: root

    property string text: ""
    property font font: AppFonts.titleSmall
    property color color: Theme.textPrimary
    property bool running: false
    readonly property bool overflowing: metrics.advanceWidth > width

    implicitHeight: metrics.height
    clip: true

    TextMetrics {
        id: metrics
        font: root.font
        text: root.text
    }

    Text {
        anchors.fill: parent
        visible: !(root.running && root.overflowing)
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        elide: Text.ElideRight
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
    }

    // Made only while it runs: rows are built and dropped by the screenful when a long list
    // scrolls, and almost none of them scroll their text.
    Loader {
        anchors.fill: parent
        active: root.running && root.overflowing
        sourceComponent: MarqueeText {
            text: root.text
            font: root.font
            color: root.color
        }
    }
}
