import QtQuick
import Norvane

// One line of text, centred when it fits and otherwise scrolling endlessly at 50 pixels a second.
Item {
    id: root

    property string text: ""
    property font font: AppFonts.titleMedium
    property color color: Theme.textPrimary
    readonly property bool overflowing: measure.implicitWidth > width
    readonly property real gap: 40

    implicitWidth: measure.implicitWidth
    implicitHeight: measure.implicitHeight
    clip: overflowing

    Text {
        id: measure
        visible: !root.overflowing
        anchors.fill: parent
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
    }

    Row {
        id: runner
        visible: root.overflowing
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.gap
        Text { text: root.text; textFormat: Text.PlainText; font: root.font; color: root.color }
        Text { text: root.text; textFormat: Text.PlainText; font: root.font; color: root.color }

        NumberAnimation on x {
            running: root.overflowing && root.visible
            loops: Animation.Infinite
            from: 0
            to: -(measure.implicitWidth + root.gap)
            duration: Math.max(1, (measure.implicitWidth + root.gap) / 50 * 1000)
        }
    }
}
