pragma Singleton
import QtQuick

// Colours and measures shared by every page: a near-black base with gold and amber accents.
QtObject {
    readonly property string fontFamily: "Roboto"

    readonly property color background: "#0b0d12"
    readonly property color surface: "#141414"
    readonly property color surfaceRaised: "#1c1d22"
    readonly property color titleBar: "#08090c"
    readonly property color divider: "#2a2b30"

    readonly property color textPrimary: "#ffffff"
    readonly property color textSecondary: Qt.rgba(1, 1, 1, 0.54)
    readonly property color textFaint: Qt.rgba(1, 1, 1, 0.38)
    readonly property color headerText: "#d9d9d9"

    // The gold gradient of pressed and hovered faces, its border and the amber glow of selections.
    readonly property color goldLight: "#EFBF07"
    readonly property color goldDark: "#BA960E"
    readonly property color goldBorder: "#B69615"
    readonly property color amber: "#FFB300"
    readonly property color amberGlow: "#99FFB300"

    readonly property color faintBorder: Qt.rgba(1, 1, 1, 0.18)
    readonly property color hoverFill: Qt.rgba(1, 1, 1, 0.08)
    readonly property color error: "#e53935"
    readonly property color accountBand: "#7a1414"
    readonly property color ratingBadge: "#1565c0"
    readonly property color windowButtonHover: "#1e6fd9"
    readonly property color closeButtonHover: "#d32f2f"

    // Backdrops behind modal layers.
    readonly property color alertBackdrop: Qt.rgba(0, 0, 0, 0.92)
    readonly property color yesNoBackdrop: Qt.rgba(0, 0, 0, 0.87)
    readonly property color toastBackground: Qt.rgba(0.1, 0.1, 0.12, 0.88)

    readonly property int titleBarHeight: 50
    readonly property int dialogRadius: 8
    readonly property int themeAnimation: 200

    // Address of a packaged picture: "logo.png" or "assets/images/logo.png" both name the same file.
    function image(name) {
        if (!name || name.length === 0)
            return ""
        if (name.startsWith("qrc:") || name.startsWith("http:") || name.startsWith("https:") || name.startsWith("file:"))
            return name
        return name.startsWith("assets/") ? "qrc:/" + name : "qrc:/assets/images/" + name
    }
}
