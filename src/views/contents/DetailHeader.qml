import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Norvane

// Poster, title with the favourite heart, facts, plot and genre of a detail page; the buttons go
// into its default slot.
RowLayout {
    id: root

    property QtObject controller: null
    default property alias buttons: buttonRow.data

    spacing: 30

    Item {
        Layout.preferredWidth: 250
        Layout.preferredHeight: 350
        Layout.alignment: Qt.AlignTop

        ContentDefaultImage {
            anchors.fill: parent
            visible: poster.status !== Image.Ready
        }
        Image {
            id: poster
            objectName: "detailPoster"
            anchors.fill: parent
            source: root.controller?.posterUrl ?? ""
            sourceSize: Qt.size(500, 700)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: status === Image.Ready
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle { width: poster.width; height: poster.height; radius: 8 }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Text {
                objectName: "detailTitle"
                Layout.maximumWidth: root.width - 250 - 30 - 60
                text: root.controller?.title ?? ""
                font.family: AppFonts.headlineLarge.family
                font.weight: AppFonts.fontWeightBold
                font.pixelSize: 40
                color: Theme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                visible: root.controller?.liked ?? false
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                TintedIcon {
                    width: 30
                    height: 30
                    objectName: "likedHeart"
                    source: "favorite.svg"
                    tint: Theme.textPrimary
                }
            }
        }

        DetailFactsRow {
            releaseYear: root.controller?.releaseYear ?? ""
            duration: root.controller?.duration ?? ""
            languageCount: root.controller?.languageCount ?? ""
            codec: root.controller?.codec ?? ""
            rating: root.controller?.rating ?? ""
        }

        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.controller?.plot ?? ""
            // Explicit, so that it is mirrored: a Latin plot in an Arabic page starts on the right,
            // under the title, not on the far side of the page.
            horizontalAlignment: Text.AlignLeft
            font: AppFonts.bodyLarge
            color: Theme.textPrimary
            wrapMode: Text.WordWrap
            maximumLineCount: 6
            elide: Text.ElideRight
            lineHeight: 1.2
        }

        RowLayout {
            visible: (root.controller?.genre ?? "").length > 0
            spacing: 10
            Item {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                TintedIcon {
                    width: 20
                    height: 20
                    source: "detail_icon.png"
                }
            }
            Text {
                text: root.controller?.genre ?? ""
                font: AppFonts.titleMedium
                color: Theme.textPrimary
            }
        }

        RowLayout {
            id: buttonRow
            spacing: 10
        }
    }
}
