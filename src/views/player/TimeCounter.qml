import QtQuick
import Norvane

// The clock of the player's top bar, in the user's time format, redrawn every ten seconds.
Text {
    id: root

    TimeCounterClock {
        id: clock
        app: MyApp
    }

    text: clock.text
    textFormat: Text.PlainText
    font: AppFonts.titleMedium
    color: Theme.textPrimary
}
