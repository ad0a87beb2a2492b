import QtQuick
import Norvane

// One guide line: start and end in the user's time format, then the decoded title, on one line.
// The programme on the air is drawn in amber.
Item {
    id: root

    property var program: null           // programRef
    property bool onAir: false
    property var action: null            // kept for the row's shape; the line does nothing when clicked

    implicitHeight: 28
    implicitWidth: 400

    Text {
        objectName: "programLine"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        text: root.program ? RowRules.programLine(MyApp, root.program) : ""
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: root.onAir ? Font.Bold : Font.Normal
        color: root.onAir ? Theme.amber : Theme.textPrimary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
