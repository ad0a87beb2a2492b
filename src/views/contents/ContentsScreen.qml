import QtQuick
import Norvane

// The body the home screen shows for Movies and Series: it only holds the page and hands it the
// content type and the home screen, which takes the cover of the current item.
FocusScope {
    id: root
    objectName: "contentsScreen"

    property string contentsType: "movie"
    property var home: null

    ContentScreen {
        id: page
        anchors.fill: parent
        focus: true
        contentsType: root.contentsType
        home: root.home
    }
}
