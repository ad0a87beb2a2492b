import QtQuick
import QtQuick.Window

Window {
    id: root
    visible: false
    title: "Norvane Player"
    color: "#0b0d12"
}
