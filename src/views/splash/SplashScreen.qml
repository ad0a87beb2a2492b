import QtQuick
import Norvane

// First page: the loading animation while the device is identified and authenticated, with the
// MAC address and device key needed to register playlists for it.
BackgroundWidget {
    id: page
    objectName: "splashScreen"

    showTitleBar: true
    backgroundImage: "assets/images/background.png"
    focus: true

    SplashScreenController {
        id: controller
        app: MyApp
    }

    Column {
        objectName: "deviceIds"
        visible: controller.idsKnown
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 40
        anchors.topMargin: 30
        spacing: 10

        Repeater {
            model: [
                { label: qsTrId("mac_address"), value: controller.macAddress },
                { label: qsTrId("device_key"), value: controller.deviceKey }
            ]
            TextEdit {
                required property var modelData
                // Lines of different lengths share the edge the column stands at.
                anchors.left: parent ? parent.left : undefined
                readOnly: true
                selectByMouse: true
                // The value is isolated left to right, so that in Arabic and Hebrew the colon
                // stays between the label and the value.
                text: modelData.label + " : " + "\u2066" + modelData.value + "\u2069"
                textFormat: TextEdit.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: AppFonts.fontWeightMedium
                font.letterSpacing: AppFonts.spacing(0.6)
                color: Theme.textPrimary
                selectionColor: Theme.goldDark
            }
        }
    }

    LoadingGifWidget {
        anchors.centerIn: parent
    }

    Component.onCompleted: controller.start()
}
