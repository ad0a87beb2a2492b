import QtQuick
import Norvane

// The settings page's live channel sort panel.
SettingChoicePanel {
    kind: SettingChoiceController.LiveSort
}
