import QtQuick
import Norvane

// The settings page's time format panel (12 or 24 hours).
SettingChoicePanel {
    kind: SettingChoiceController.TimeFormat
}
