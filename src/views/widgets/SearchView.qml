import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Norvane

// The one text field that filters by title. Category filters put the search icon first and the
// clear cross last; the search page the other way round. With a `changeCallback` every change goes
// to the host; without one the text goes to the state holder serving `contentType`.
FocusScope {
    id: root

    property string contentType: "movie"
    property bool categoryMode: false
    property string hintText: ""
    property string initialText: ""
    // function(text); null sends the text to the state holder instead.
    property var changeCallback: null
    readonly property alias text: input.text
    readonly property bool hasText: input.text.length > 0

    signal finished()

    implicitWidth: 300
    implicitHeight: 40

    // Empties the field and reports the empty text like any other change.
    function clear() {
        if (input.text.length === 0)
            return
        input.text = ""
        controller.edited("")
    }

    SearchViewController {
        id: controller
        app: MyApp
        contentType: root.contentType
        callbackMode: typeof root.changeCallback === "function"
        initialText: root.initialText
        onCallbackRequested: text => {
            if (typeof root.changeCallback === "function")
                root.changeCallback(text)
        }
        onClearedElsewhere: input.text = ""
    }

    Component.onCompleted: input.text = controller.startText()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: input.activeFocus ? Qt.rgba(1, 1, 1, 0.45) : Theme.faintBorder
    }

    component SearchIcon: TintedIcon {
        implicitWidth: 18
        implicitHeight: 18
        objectName: "searchIcon"
        Layout.preferredWidth: 18
        Layout.preferredHeight: 18
        Layout.alignment: Qt.AlignVCenter
        source: "menu_search.png"
        tint: Theme.textSecondary
    }

    component ClearButton: Item {
        signal clicked()
        objectName: "searchClear"
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        Layout.alignment: Qt.AlignVCenter

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: clearPointer.containsMouse ? Theme.hoverFill : "transparent"
        }
        Shape {
            anchors.centerIn: parent
            width: 12
            height: 12
            ShapePath {
                strokeColor: Theme.textSecondary
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 1; startY: 1
                PathLine { x: 11; y: 11 }
                PathMove { x: 11; y: 1 }
                PathLine { x: 1; y: 11 }
            }
        }
        MouseArea {
            id: clearPointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.clicked()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 8

        // Category filters lead with the icon and end with the cross; the search page the other way.
        SearchIcon { visible: root.categoryMode }
        ClearButton { visible: !root.categoryMode && root.hasText; onClicked: root.clear() }

        TextInput {
            id: input
            objectName: "searchInput"
            Layout.fillWidth: true
            // The whole height of the field, not the line's: the input clips, and a line of
            // Arabic (drawn from a taller face than the theme's) would lose its top and bottom.
            Layout.fillHeight: true
            focus: true
            clip: true
            color: Theme.textPrimary
            selectionColor: Theme.goldDark
            selectedTextColor: "#1a1300"
            font: AppFonts.bodyLarge
            verticalAlignment: TextInput.AlignVCenter
            onTextEdited: controller.edited(text)
            // The keyboard's search action ends the entry: the field lets go of the focus.
            onAccepted: {
                root.focus = false
                root.finished()
            }

            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: input.text.length === 0
                text: root.hintText.length > 0 ? root.hintText : qsTrId("search")
                textFormat: Text.PlainText
                font: AppFonts.bodyLarge
                color: Theme.textFaint
                elide: Text.ElideRight
            }
        }

        ClearButton { visible: root.categoryMode && root.hasText; onClicked: root.clear() }
        SearchIcon { visible: !root.categoryMode }
    }
}
