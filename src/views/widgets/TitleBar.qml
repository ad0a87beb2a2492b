import QtQuick
import QtQuick.Window
import Norvane

// Our own title bar: logo and name on the left, dragging moves the window, window buttons on the
// right (the other way round in right-to-left languages, through the window's layout mirroring).
// Its close button asks the window to close, which the root turns into the exit confirmation.
Rectangle {
    id: bar

    implicitHeight: Theme.titleBarHeight
    color: Theme.titleBar

    WindowShell {
        id: shell
        window: bar.Window.window
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: mouse => shell.beginMove(mapToGlobal(mouse.x, mouse.y))
        onPositionChanged: mouse => shell.dragTo(mapToGlobal(mouse.x, mouse.y))
        onReleased: shell.endMove()
        onDoubleClicked: shell.toggleMaximized()
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Image {
            objectName: "titleLogo"
            anchors.verticalCenter: parent.verticalCenter
            height: 26
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 40
            source: Theme.image("logo.png")
            fillMode: Image.PreserveAspectFit
            sourceSize.height: 52
            smooth: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Norvane Player"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            font.letterSpacing: 0.7
            color: "white"
        }
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        WindowButton {
            objectName: "minimizeButton"
            kind: "minimize"
            onClicked: shell.minimize()
        }
        WindowButton {
            objectName: "maximizeButton"
            kind: shell.maximized ? "restore" : "maximize"
            onClicked: shell.toggleMaximized()
        }
        WindowButton {
            objectName: "closeButton"
            kind: "close"
            hoverColor: Theme.closeButtonHover
            onClicked: if (bar.Window.window) bar.Window.window.close()
        }
    }
}
