import QtQuick
import QtQuick.Layouts
import Norvane

// One category row (50 high): its name (the pseudo-categories by their localized names), how many
// items of the page's kind it holds, the selection and the highlight. A click, or Enter while it has
// the focus, runs `action`; the page behind it decides whether the PIN is asked first.
FocusScope {
    id: root

    property var category: null          // categoryRef
    property string contentsType: "channel"
    property bool selected: false
    property bool highlighted: false
    property bool archiveOnly: false
    property var action: null            // function()

    // Emitted with the action, after the parental check.
    signal triggered()

    readonly property bool hovered: pointer.containsMouse
    // The row's pointer area, for a host that lifts rows with a long press to reorder them.
    property alias pointerArea: pointer
    readonly property string categoryId: category ? category.id : ""
    readonly property string labelKey: RowRules.categoryLabelKey(categoryId)
    readonly property string label: labelKey.length > 0 ? qsTrId(labelKey) : (category ? category.title : "")
    readonly property int count: RowRules.revision >= 0
                                 ? RowRules.categoryCount(MyApp, categoryId, contentsType, archiveOnly) : 0

    implicitHeight: 50
    implicitWidth: 240
    activeFocusOnTab: true

    function trigger() {
        if (typeof root.action === "function")
            root.action()
        root.triggered()
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.highlighted || root.hovered || root.activeFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 10
        spacing: 8

        RowLabel {
            objectName: "categoryLabel"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.label
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: root.selected ? Font.Bold : Font.Normal
            color: root.selected ? Theme.textPrimary : Theme.textSecondary
            running: root.selected || root.hovered
        }

        Text {
            objectName: "categoryCount"
            Layout.alignment: Qt.AlignVCenter
            text: root.count
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: root.selected ? Theme.textPrimary : Theme.textSecondary
        }

        Rectangle {
            objectName: "selectionBar"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 4
            Layout.preferredHeight: 18
            radius: 2
            color: Theme.amber
            visible: root.selected
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.trigger()
    }

    Keys.onReturnPressed: root.trigger()
    Keys.onEnterPressed: root.trigger()
}
