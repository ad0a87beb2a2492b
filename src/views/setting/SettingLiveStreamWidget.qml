import QtQuick
import Norvane

// The settings page's live stream format panel.
SettingChoicePanel {
    kind: SettingChoiceController.StreamFormat
}
