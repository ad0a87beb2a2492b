import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvane

// The side panel of playback settings: play speed, picture-in-picture corner, subtitle size and
// aspect. Every choice closes the panel; the subtitle slider keeps it open.
Rectangle {
    id: root

    property PlayerControlBarController controller: null

    color: Qt.rgba(0.08, 0.08, 0.1, 0.95)
    radius: 8

    component SectionTitle: Text {
        Layout.fillWidth: true
        Layout.topMargin: 10
        font: AppFonts.titleMedium
        color: Theme.textPrimary
        textFormat: Text.PlainText
    }

    component Choice: Rectangle {
        id: choice
        property string label: ""
        property bool current: false
        property int corner: -1      // draws a corner mark turned toward it when >= 0
        signal chosen()
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        radius: 6
        color: current ? Qt.rgba(1, 0.7, 0, 0.25) : choicePointer.containsMouse ? Theme.hoverFill : "transparent"
        border.width: current ? 1 : 0
        border.color: Theme.amber
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 10
            Rectangle {
                visible: choice.corner >= 0
                Layout.preferredWidth: 22
                Layout.preferredHeight: 16
                color: "transparent"
                border.width: 1
                border.color: Theme.textSecondary
                radius: 2
                Rectangle {
                    width: 8
                    height: 6
                    color: Theme.amber
                    x: choice.corner === 2 ? 2 : parent.width - width - 2
                    y: choice.corner === 0 ? parent.height - height - 2 : 2
                }
            }
            Text {
                Layout.fillWidth: true
                text: choice.label
                textFormat: Text.PlainText
                font: AppFonts.bodyLarge
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
        }
        MouseArea {
            id: choicePointer
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: choice.chosen()
        }
    }

    // The panel swallows clicks so that the layer behind it (which closes it) does not get them.
    MouseArea {
        anchors.fill: parent
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 15
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 4

            SectionTitle { text: qsTrId("play_speed") }
            Repeater {
                model: [0.5, 1.0, 2.0]
                Choice {
                    required property var modelData
                    objectName: "speed" + modelData
                    label: "x" + Number(modelData).toFixed(1)
                    current: root.controller ? root.controller.playSpeed === modelData : false
                    onChosen: root.controller.choosePlaySpeed(modelData)
                }
            }

            SectionTitle { text: qsTrId("pip_position") }
            Repeater {
                model: [{ code: 0, key: "pip_bottom_right" }, { code: 1, key: "pip_top_right" },
                        { code: 2, key: "pip_top_left" }]
                Choice {
                    required property var modelData
                    objectName: "corner" + modelData.code
                    label: qsTrId(modelData.key)
                    corner: modelData.code
                    current: root.controller ? root.controller.corner === modelData.code : false
                    onChosen: root.controller.chooseCorner(modelData.code)
                }
            }

            SectionTitle {
                text: qsTrId("subtitel_size") + " (" + Math.round(root.controller ? root.controller.subtitleSize : 20) + ")"
            }
            Slider {
                objectName: "subtitleSizeSlider"
                Layout.fillWidth: true
                from: 20
                to: 100
                stepSize: 8
                snapMode: Slider.SnapAlways
                value: root.controller ? root.controller.subtitleSize : 20
                onMoved: root.controller.changeSubtitleSize(value)
            }

            SectionTitle { text: qsTrId("aspect_rate") }
            Repeater {
                model: [{ value: 0, label: "16 : 9" }, { value: 1, label: "4 : 3" }]
                Choice {
                    required property var modelData
                    objectName: "aspect" + modelData.value
                    label: modelData.label
                    current: root.controller ? root.controller.aspect === modelData.value : false
                    onChosen: root.controller.chooseAspect(modelData.value)
                }
            }
        }
    }
}
