import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import Norvane

// The episode strip shown in a sheet over the series player: the season's episodes side by side and
// a down arrow that closes it. It answers a position in the season, or -1.
FocusScope {
    id: root

    // function(index)
    property var answer: null
    readonly property bool large: UiHelpers.isLargeWindow(root.Window.width, root.Window.height)

    signal answered(int index)

    implicitHeight: large ? 260 : 240
    implicitWidth: 800
    focus: true

    PlayerEpisodListController {
        id: controller
        app: MyApp
        onAnswered: index => {
            root.answered(index)
            if (typeof root.answer === "function")
                root.answer(index)
        }
        onFirstVisibleChanged: root.scrollTo(firstVisible)
    }

    AfterLayoutMixin {
        onAfterFirstLayout: {
            controller.afterFirstLayout()
            strip.forceActiveFocus()
        }
    }

    function scrollTo(index) {
        if (index < 0)
            return
        scroller.from = strip.contentX
        strip.positionViewAtIndex(index, ListView.Beginning)
        scroller.to = strip.contentX
        strip.contentX = scroller.from
        scroller.restart()
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.87)
    }

    ListView {
        id: strip
        objectName: "episodStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: closeButton.top
        anchors.margins: 15
        orientation: ListView.Horizontal
        spacing: 15
        clip: true
        focus: true
        model: controller.episods
        currentIndex: controller.highlighted

        delegate: PlayerEpisodItem {
            required property var modelData
            required property int index
            height: strip.height
            width: height * 1.2
            episod: modelData
            highlighted: index === controller.highlighted
            action: () => controller.clicked(index)
        }

        onActiveFocusChanged: if (activeFocus) controller.focused()
        Keys.onPressed: event => event.accepted = controller.handleKey(event.key, root.LayoutMirroring.enabled)

        NumberAnimation on contentX {
            id: scroller
            running: false
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }

    Item {
        id: closeButton
        objectName: "episodListClose"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 40
        height: 30

        Shape {
            anchors.centerIn: parent
            width: 24
            height: 14
            ShapePath {
                strokeColor: closePointer.containsMouse ? Theme.amber : Theme.textPrimary
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 2; startY: 2
                PathLine { x: 12; y: 12 }
                PathLine { x: 22; y: 2 }
            }
        }
        MouseArea {
            id: closePointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: controller.close()
        }
    }
}
