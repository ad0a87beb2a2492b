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

    Text {
        id: label
        x: root.leftSpace
        y: root.topSpace
        width: Math.max(0, root.width - root.leftSpace - 20)
        text: root.title
        font.family: Theme.fontFamily
        font.pixelSize: 38
        font.weight: Font.Light
        color: Theme.headerText
        elide: Text.ElideRight
    }
}
