import QtQuick
import Norvane

// One channel row (50 high): number, logo, catch-up mark, name, favourite heart and the playing
// mark. A click, or Enter while it has the focus, runs `action`; the page behind it decides whether
// the PIN is asked first.
//
// Lists of tens of thousands of channels scroll through this row a screenful at a time, so it is
// kept light: parts placed with anchors (no layout pass), and the marks, each a recoloured picture,
// made only for the rows that show them.
FocusScope {
    id: root

    property int number: 0
    property var channel: null           // channelRef
    property bool playing: false
    property var action: null            // function()

    signal triggered()

    readonly property bool hovered: pointer.containsMouse
    readonly property bool liked: channel ? channel.liked : false
    readonly property bool archived: !!channel && channel.tvArchived === true && RowRules.showArchiveIcon()

    implicitHeight: 50
    implicitWidth: 360
    activeFocusOnTab: true

    function trigger() {
        if (typeof root.action === "function")
            root.action()
        root.triggered()
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.playing ? Qt.rgba(1, 0.7, 0, 0.16)
                            : root.hovered || root.activeFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        border.width: root.activeFocus ? 1 : 0
        border.color: Theme.goldBorder
    }

    // From the start edge: number, logo, catch-up mark, name; at the end edge the heart or the
    // playing mark. Anchors follow the reading direction, as the layout did.
    Text {
        id: numberText
        objectName: "channelNumber"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        text: root.number
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignRight
    }

    Image {
        id: logo
        anchors.left: numberText.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 20
        source: root.channel && root.channel.icon.length > 0 ? root.channel.icon : ""
        sourceSize: Qt.size(50, 40)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: true
        visible: status === Image.Ready
    }
    // The application's logo while the channel's loads, and when it has none or fails.
    Image {
        anchors.fill: logo
        source: Theme.image("logo.png")
        sourceSize: Qt.size(50, 40)
        fillMode: Image.PreserveAspectFit
        visible: logo.status !== Image.Ready
    }

    Loader {
        objectName: "archiveMark"
        anchors.left: logo.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        active: root.archived
        visible: active
        sourceComponent: TintedIcon {
            source: "timmer.png"
            tint: Theme.textSecondary
        }
    }

    RowLabel {
        objectName: "channelName"
        anchors.left: logo.right
        anchors.leftMargin: root.archived ? 36 : 10
        anchors.right: parent.right
        anchors.rightMargin: root.playing ? 40 : root.liked ? 36 : 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.channel ? root.channel.title : ""
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: root.playing ? Font.Bold : Font.Normal
        color: root.playing ? Theme.amber : Theme.textPrimary
        running: root.playing || root.hovered
    }

    Loader {
        objectName: "likedMark"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        active: root.liked && !root.playing
        visible: active
        sourceComponent: TintedIcon {
            source: "favorite.svg"
            tint: Theme.error
        }
    }

    Loader {
        objectName: "playingMark"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        active: root.playing
        visible: active
        sourceComponent: TintedIcon {
            source: "live_stream.png"
            tint: Theme.amber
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
