import QtQuick
import Norvane

// Page title line in a large light-grey type.
Item {
    id: root

    property string title: ""
    property real topSpace: 0
    property real bottomSpace: 0
    property real leftSpace: 0

    // One line of the theme's own face, whatever script the title is in: a script drawn from a
    // taller fallback face (Arabic) would otherwise move everything under the title down.
    implicitHeight: topSpace + line.height + bottomSpace
    implicitWidth: label.anchors.leftMargin + label.implicitWidth + 20

    FontMetrics {
        id: line
        font: label.font
    }

    // Anchored rather than placed by x, so that right to left the space before the title (which
    // keeps it clear of the logo) moves to the right with the title.
    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Right to left a few pixels more: Arabic letters run to the edge of their box, where Latin
        // ones keep a side bearing, and the title's last letter would touch the logo.
        anchors.leftMargin: root.leftSpace + (root.LayoutMirroring.enabled ? 12 : 0)
        anchors.rightMargin: 20
        anchors.topMargin: root.topSpace
        height: line.height
        verticalAlignment: Text.AlignVCenter
        text: root.title
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 38
        font.weight: Font.Light
        color: Theme.headerText
        elide: Text.ElideRight
    }
}
