import QtQuick
import QtQuick.Layouts
import Norvane

// Pointer-operated button: a rounded face that turns gold while hovered, with an optional picture
// before the text and an optional control after it. It never takes the keyboard focus itself: a
// panel whose keys walk onto it sets `selected`, which shows it as a hover does.
Item {
    id: root

    property string text: ""
    property string leadingImage: ""
    property Component trailing: null
    property real iconGap: 10
    property real faceWidth: 150
    // Grows the face to hold its picture, text and control (faceWidth is then the least width):
    // labels differ in length between languages, and a cut label reads as a different word.
    property bool fitContent: false
    readonly property real shownFaceWidth: fitContent ? Math.max(faceWidth, Math.ceil(contentWidth) + 2) : faceWidth
    // What the row below needs: its gaps, the picture, the text and the control.
    readonly property real contentWidth: (leading.visible ? 2 * iconGap + leading.Layout.preferredWidth : 10)
                                         + (text.length > 0 ? label.implicitWidth : 0)
                                         + (trailingLoader.active ? 2 * iconGap + (trailingLoader.item ? trailingLoader.item.width : 0)
                                                                  : 10)
    property real faceHeight: 45
    property real radius: 8
    property color fillColor: Theme.surfaceRaised
    property color borderColor: Theme.faintBorder
    property font textStyle: AppFonts.titleMedium
    property color textColor: Theme.textPrimary
    readonly property bool hovered: pointer.containsMouse
    property bool selected: false
    readonly property bool lit: hovered || selected

    signal clicked()

    implicitWidth: shownFaceWidth + 10
    implicitHeight: faceHeight + 10
    activeFocusOnTab: false

    GradientRect {
        id: face
        objectName: "face"
        anchors.centerIn: parent
        width: root.shownFaceWidth
        height: root.faceHeight
        radius: root.radius
        color: root.fillColor
        gradientEnabled: root.lit
        borderColor: root.borderColor
        borderWidth: 1
    }

    RowLayout {
        anchors.fill: face
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        spacing: 0

        Item { Layout.fillWidth: root.text.length === 0 || !leading.visible; Layout.preferredWidth: leading.visible ? root.iconGap : 10 }
        TintedIcon {
            id: leading
            visible: root.leadingImage.length > 0
            source: root.leadingImage
            Layout.preferredHeight: root.faceHeight * 0.45
            Layout.preferredWidth: Layout.preferredHeight
        }
        Item { visible: leading.visible; Layout.preferredWidth: root.iconGap }
        MarqueeText {
            id: label
            objectName: "label"
            visible: root.text.length > 0
            text: root.text
            font: root.textStyle
            color: root.lit ? "#1a1300" : root.textColor
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Item { visible: trailingLoader.active; Layout.preferredWidth: root.iconGap }
        Loader {
            id: trailingLoader
            active: root.trailing !== null
            sourceComponent: root.trailing
        }
        Item { Layout.fillWidth: root.text.length === 0 || !trailingLoader.active; Layout.preferredWidth: trailingLoader.active ? root.iconGap : 10 }
    }

    MouseArea {
        id: pointer
        anchors.fill: face
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
