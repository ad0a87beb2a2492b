import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Norvane

// One cast member: the profile picture (3:4, rounded, white border when selected) over the name.
Item {
    id: root

    property string castName: ""
    property string castIcon: ""
    property bool selected: false
    property bool large: true

    signal hovered()
    signal clicked()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 4 / 3
            radius: 8
            color: "#33000000"
            border.color: root.selected ? Theme.textPrimary : "transparent"
            border.width: 2

            Image {
                id: fallback
                anchors.fill: parent
                anchors.margins: 2
                source: Theme.image("default_user.png")
                fillMode: Image.PreserveAspectCrop
                visible: picture.status !== Image.Ready
            }
            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 2
                source: root.castIcon
                sourceSize: Qt.size(220, 330)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle { width: picture.width; height: picture.height; radius: 7 }
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: root.castName
            textFormat: Text.PlainText
            font.family: AppFonts.titleMedium.family
            font.pixelSize: root.large ? 15 : 13
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered()
        onClicked: root.clicked()
    }
}
