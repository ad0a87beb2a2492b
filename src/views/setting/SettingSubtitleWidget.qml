import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvane

// The subtitle panel: on/off, size, text and background colours, a preview, then OK and CANCEL.
FocusScope {
    id: root

    property int dialogId: -1
    property DialogHost host: null

    focus: true

    SettingSubtitleController {
        id: controller
        objectName: "subtitleController"
        host: root.host
        dialogId: root.dialogId
        app: MyApp
        onFocusRequested: root.forceActiveFocus()
    }

    AfterLayoutMixin {
        onAfterFirstLayout: root.forceActiveFocus()
    }

    Keys.onPressed: event => event.accepted = controller.handleKey(event.key)

    component SettingRow: Item {
        id: row
        property string icon: ""
        property string label: ""
        // The keyboard's row: framed as the other panels frame theirs.
        property int keyRow: -1
        default property alias control: slot.data
        Layout.fillWidth: true
        Layout.preferredHeight: 60
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -6
            anchors.rightMargin: -6
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: Theme.goldBorder
            visible: controller.selection === row.keyRow
        }
        RowLayout {
            anchors.fill: parent
            spacing: 12
            TintedIcon {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                source: row.icon
                tint: Theme.textPrimary
            }
            MarqueeText {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                text: row.label
                font: AppFonts.titleMedium
            }
            Item {
                id: slot
                Layout.preferredWidth: childrenRect.width
                Layout.preferredHeight: 45
            }
        }
    }

    component Swatch: Rectangle {
        id: swatch
        signal picked()
        width: 45
        height: 45
        radius: 6
        border.width: 1
        border.color: Theme.faintBorder
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: swatch.picked()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SettingRow {
            icon: "subtitle.png"
            label: qsTrId("enable_subtitles")
            keyRow: SettingSubtitleController.EnabledRow
            Switch {
                objectName: "subtitleEnabled"
                anchors.verticalCenter: parent.verticalCenter
                checked: controller.subtitlesEnabled
                onToggled: controller.subtitlesEnabled = checked
            }
        }
        SettingRow {
            icon: "subtitle_size.png"
            label: qsTrId("subtitel_size")
            keyRow: SettingSubtitleController.SizeRow
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Slider {
                    id: sizeSlider
                    objectName: "subtitleSize"
                    width: 170
                    from: 20
                    to: 100
                    stepSize: 10
                    snapMode: Slider.SnapAlways
                    value: controller.size
                    onMoved: controller.size = value
                    ToolTip.visible: pressed
                    ToolTip.text: Math.round(value)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 50
                    text: Math.round(controller.size) + "px"
                    textFormat: Text.PlainText
                    font: AppFonts.bodyLarge
                    color: Theme.textPrimary
                }
            }
        }
        SettingRow {
            icon: "subtitle_color.png"
            label: qsTrId("subtitel_color")
            keyRow: SettingSubtitleController.TextColorRow
            Swatch {
                objectName: "subtitleColorSwatch"
                color: controller.textColor
                onPicked: picker.openFor(false)
            }
        }
        SettingRow {
            icon: "subtitle_background.png"
            label: qsTrId("subtitel_background")
            keyRow: SettingSubtitleController.BackgroundColorRow
            Swatch {
                objectName: "subtitleBackgroundSwatch"
                color: controller.backgroundColor
                onPicked: picker.openFor(true)
            }
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.preferredWidth: 350
            Layout.preferredHeight: Math.max(60, preview.implicitHeight + 16)
            color: "transparent"
            border.width: 1
            border.color: Theme.faintBorder
            radius: 6
            clip: true
            Rectangle {
                anchors.centerIn: parent
                width: preview.implicitWidth + 12
                height: preview.implicitHeight + 4
                color: controller.backgroundColor
                Text {
                    id: preview
                    anchors.centerIn: parent
                    text: "Subtitle Test"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: controller.size
                    color: controller.textColor
                }
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20
            NormalBtn {
                objectName: "subtitleOk"
                text: qsTrId("ok").toUpperCase()
                faceWidth: 140
                borderColor: Theme.goldBorder
                selected: controller.button === 0
                onClicked: controller.ok()
            }
            NormalBtn {
                objectName: "subtitleCancel"
                text: qsTrId("cancel").toUpperCase()
                faceWidth: 140
                selected: controller.button === 1
                onClicked: controller.cancel()
            }
        }
    }

    // The colour picker: a colour wheel only; every colour picked applies at once, and closing keeps
    // the last one.
    Popup {
        id: picker
        property bool forBackground: false
        function openFor(isBackground) {
            forBackground = isBackground
            open()
        }
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
        background: Rectangle {
            radius: Theme.dialogRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.faintBorder
        }
        contentItem: Column {
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: picker.forBackground ? qsTrId("select_background_color") : qsTrId("select_subtitle_color")
                textFormat: Text.PlainText
                font: AppFonts.titleMedium
                color: Theme.textPrimary
            }
            ColorWheel {
                id: wheel
                objectName: "colorWheel"
                width: 260
                height: 260
                MouseArea {
                    anchors.fill: parent
                    // Outside the disc the wheel gives no colour, which the panel ignores.
                    function pick(x, y) {
                        controller.pickColor(picker.forBackground, wheel.colorAt(x, y))
                    }
                    onPressed: mouse => pick(mouse.x, mouse.y)
                    onPositionChanged: mouse => pick(mouse.x, mouse.y)
                }
            }
        }
    }
}
