import QtQuick
import Norvane

// Page title line in a large light-grey type.
Item {
    id: root

    property string title: ""
    property real topSpace: 0
    property real bottomSpace: 0
    property real leftSpace: 0

    implicitHeight: topSpace + label.implicitHeight + bottomSpace
    implicitWidth: leftSpace + label.implicitWidth + 20

    // Anchored rather than placed by x, so that right to left the space before the title (which
    // keeps it clear of the logo) moves to the right with the title.
    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: root.leftSpace
        anchors.rightMargin: 20
        anchors.topMargin: root.topSpace
        text: root.title
        font.family: Theme.fontFamily
        font.pixelSize: 38
        font.weight: Font.Light
        color: Theme.headerText
        elide: Text.ElideRight
    }
}
