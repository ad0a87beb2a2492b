import QtQuick
import Norvane

// The settings page's language panel.
SettingChoicePanel {
    kind: SettingChoiceController.Language
}
