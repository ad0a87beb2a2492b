import QtQuick
import QtQuick.Layouts
import Norvane

// One channel row (50 high): number, logo, catch-up mark, name, favourite heart and the playing
// mark. A click, or Enter while it has the focus, asks for the PIN when the channel is adult (not
// inside an adult category, whose PIN was given when it was chosen), then runs `action`.
FocusScope {
    id: root

    property int number: 0
    property var channel: null           // channelRef
    property var category: null          // categoryRef of the list the row is in
    property bool playing: false
    property var action: null            // function()

    signal triggered()

    readonly property bool hovered: pointer.containsMouse
    readonly property bool liked: channel ? channel.liked : false

    implicitHeight: 50
    implicitWidth: 360
    activeFocusOnTab: true

    function trigger() {
        RowRules.chooseChannel(MyApp, channel, category, () => {
            if (typeof root.action === "function")
                root.action()
            root.triggered()
        })
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.playing ? Qt.rgba(1, 0.7, 0, 0.16)
                            : root.hovered || root.activeFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        border.width: root.activeFocus ? 1 : 0
        border.color: Theme.goldBorder
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Text {
            objectName: "channelNumber"
            Layout.preferredWidth: 36
            Layout.alignment: Qt.AlignVCenter
            text: root.number
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignRight
        }

        Item {
            Layout.preferredWidth: 25
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter

            Image {
                id: logo
                anchors.fill: parent
                source: root.channel && root.channel.icon.length > 0 ? root.channel.icon : ""
                sourceSize: Qt.size(50, 40)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: true
                visible: status === Image.Ready
            }
            // The application's logo while the channel's loads, and when it has none or fails.
            Image {
                anchors.fill: parent
                source: Theme.image("logo.png")
                sourceSize: Qt.size(50, 40)
                fillMode: Image.PreserveAspectFit
                visible: logo.status !== Image.Ready
            }
        }

        TintedIcon {
            objectName: "archiveMark"
            implicitWidth: 16
            implicitHeight: 16
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignVCenter
            visible: RowRules.showArchiveIcon() && !!root.channel && root.channel.tvArchived === true
            source: "timmer.png"
            tint: Theme.textSecondary
        }

        RowLabel {
            objectName: "channelName"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.channel ? root.channel.title : ""
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: root.playing ? Font.Bold : Font.Normal
            color: root.playing ? Theme.amber : Theme.textPrimary
            running: root.playing || root.hovered
        }

        TintedIcon {
            objectName: "likedMark"
            implicitWidth: 16
            implicitHeight: 16
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignVCenter
            visible: root.liked && !root.playing
            source: "favorite.svg"
            tint: Theme.error
        }

        TintedIcon {
            objectName: "playingMark"
            implicitWidth: 20
            implicitHeight: 20
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            visible: root.playing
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
