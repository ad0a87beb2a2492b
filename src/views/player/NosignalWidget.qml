import QtQuick
import Norvane

// The no-signal picture, stretched over the whole player.
Image {
    source: Theme.image("no_signal.svg")
    fillMode: Image.Stretch
    sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
}
