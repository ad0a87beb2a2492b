import QtQuick
import Norvane

// The settings page's catalogue refresh period panel.
SettingChoicePanel {
    kind: SettingChoiceController.Automatic
}
