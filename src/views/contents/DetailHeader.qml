import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Norvane

// Poster, title with the favourite heart, facts, plot and genre of a detail page; the buttons go
// into its default slot.
//
// A plain item rather than a row layout, so that the column beside the poster is a layout of its
// own and not one nested in the page's layout: the plot wraps, so its height follows the width the
// column is given, and a nested layout whose size hints still change while the layout above it
// shares out the width is given up on by Qt after two rounds - its children then stay where they
// were first put, drawn over one another. On its own, the column is laid out in a round of its own
// whenever its width or contents change, and only its height goes up to the page.
Item {
    id: root

    property QtObject controller: null
    default property alias buttons: buttonRow.data

    implicitHeight: Math.max(posterBox.height, info.implicitHeight)

    Item {
        id: posterBox
        anchors.left: parent.left
        anchors.top: parent.top
        width: 250
        height: 350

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
        id: info
        anchors.left: posterBox.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            // As wide as the title needs, less when the line is too short (then cut with an
            // ellipsis); the heart follows it. Whole pixels: a width rounded down from a fractional
            // one would cut the last letter of a title that fits.
            Text {
                objectName: "detailTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.controller?.title ?? ""
                textFormat: Text.PlainText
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
            Item { Layout.fillWidth: true }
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
            textFormat: Text.PlainText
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
            Layout.fillWidth: true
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
                Layout.fillWidth: true
                text: root.controller?.genre ?? ""
                textFormat: Text.PlainText
                // Explicit, so that it is mirrored with the page (see the plot).
                horizontalAlignment: Text.AlignLeft
                font: AppFonts.titleMedium
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
        }

        RowLayout {
            id: buttonRow
            spacing: 10
        }
    }
}
