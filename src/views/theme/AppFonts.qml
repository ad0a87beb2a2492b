pragma Singleton
import QtQuick

// Text styles of the dark theme, named by role; every page takes its type from here.
QtObject {
    readonly property int fontWeightLight: 200
    readonly property int fontWeightRegular: 300
    readonly property int fontWeightMedium: 500
    readonly property int fontWeightBold: 700

    // Off for right-to-left languages (set by the window): spaced-out Arabic letters no longer join.
    property bool spaceLetters: true

    // The letter spacing of a style, or none where letters must not be spaced.
    function spacing(value) {
        return spaceLetters ? value : 0
    }

    function style(weight, size, letterSpacing) {
        return Qt.font({ family: Theme.fontFamily, weight: weight, pixelSize: size, letterSpacing: spacing(letterSpacing) })
    }

    readonly property font headlineLarge: style(fontWeightBold, 32, 0.4)
    readonly property font headlineMedium: style(fontWeightMedium, 22, 1.0)
    readonly property font headlineSmall: style(fontWeightMedium, 18, 0.4)
    readonly property font titleLarge: style(fontWeightMedium, 20, 0.8)
    readonly property font titleMedium: style(fontWeightMedium, 16, 0.8)
    readonly property font titleSmall: style(fontWeightMedium, 14, 0.8)
    readonly property font bodyLarge: style(fontWeightRegular, 16, 0.8)
    readonly property font bodyMedium: style(fontWeightRegular, 14, -0.4)
    readonly property font bodySmall: style(fontWeightRegular, 12, -0.4)
    readonly property font displayLarge: style(fontWeightLight, 16, 0.8)
    readonly property font displayMedium: style(fontWeightLight, 14, -0.4)

    readonly property color textColor: Theme.textPrimary
}
