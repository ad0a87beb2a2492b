import QtQuick
import Qt5Compat.GraphicalEffects
import Norvane

// One side-menu entry: an icon box, and the title beside it while the menu is expanded.
FocusScope {
    id: root

    property string title: ""
    property string icon: ""
    property bool keepsColours: false
    property bool selected: false
    property bool expanded: false
    property bool large: false
    readonly property real boxSize: large ? 50 : 45
    readonly property bool hovered: pointer.containsMouse

    signal pressed()

    activeFocusOnTab: true
    height: boxSize
    width: expanded ? 300 : boxSize
    clip: true

    Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: 10
        visible: root.activeFocus || (root.hovered && root.expanded)
        color: Theme.hoverFill
        border.width: root.activeFocus ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }

    RectangularGlow {
        anchors.fill: box
        visible: root.selected
        glowRadius: 8
        spread: 0.15
        cornerRadius: box.radius + glowRadius
        color: Theme.amberGlow
    }

    Rectangle {
        id: box
        anchors.left: parent.left
        width: root.boxSize
        height: root.boxSize
        radius: 10
        color: root.selected ? "#17140c" : "transparent"
        border.width: root.selected ? 2 : 0
        border.color: Theme.goldBorder

        TintedIcon {
            anchors.centerIn: parent
            width: 30
            height: 30
            source: root.icon
            tint: root.keepsColours ? "transparent" : (root.selected ? Theme.amber : Theme.textPrimary)
        }
    }

    Text {
        anchors.left: box.right
        anchors.leftMargin: 18
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.expanded
        text: root.title
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: root.large ? 20 : 18
        font.weight: root.selected ? AppFonts.fontWeightMedium : AppFonts.fontWeightRegular
        font.letterSpacing: AppFonts.spacing(0.6)
        color: root.hovered ? Theme.textPrimary : Qt.rgba(1, 1, 1, 0.5)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.pressed()
    }

    Keys.onReturnPressed: root.pressed()
    Keys.onEnterPressed: root.pressed()
}
