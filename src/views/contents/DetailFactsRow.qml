import QtQuick
import QtQuick.Layouts
import Norvane

// The facts line of a detail page: release year, duration, language count, codec and rating; each
// only when it is known.
RowLayout {
    id: root

    property string releaseYear: ""
    property string duration: ""
    property string languageCount: ""
    property string codec: ""
    property string rating: ""

    spacing: 10

    component Dot: Rectangle {
        implicitWidth: 5; implicitHeight: 5; radius: 2.5
        color: Theme.textSecondary
        Layout.alignment: Qt.AlignVCenter
    }
    component Box: Rectangle {
        property alias text: label.text
        implicitWidth: label.implicitWidth + 14
        implicitHeight: label.implicitHeight + 6
        radius: 4
        color: "transparent"
        border.color: Theme.textSecondary
        border.width: 1
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font: AppFonts.bodyMedium
            color: Theme.textPrimary
        }
    }

    Text {
        visible: root.releaseYear.length > 0
        text: root.releaseYear
        textFormat: Text.PlainText
        font: AppFonts.titleMedium
        color: Theme.textPrimary
    }
    Dot { visible: root.releaseYear.length > 0 && root.duration.length > 0 }
    Item {
        visible: root.duration.length > 0
        Layout.preferredWidth: 18
        Layout.preferredHeight: 18
        TintedIcon {
            width: 18
            height: 18
            source: "timmer.png"
            tint: Theme.textPrimary
        }
    }
    Text {
        visible: root.duration.length > 0
        text: root.duration
        textFormat: Text.PlainText
        font: AppFonts.titleMedium
        color: Theme.textPrimary
    }
    Dot { visible: root.languageCount.length > 0 && (root.releaseYear.length > 0 || root.duration.length > 0) }
    Text {
        visible: root.languageCount.length > 0
        text: root.languageCount + " " + qsTrId("language")
        textFormat: Text.PlainText
        font: AppFonts.titleMedium
        color: Theme.textPrimary
    }
    Box { visible: root.codec.length > 0; text: root.codec }
    Box { visible: root.rating.length > 0; text: root.rating }
}
