#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The settings asset ".env": one "key=value" per line. The copy compiled into the program is used
// unless a ".env" file stands beside the executable, so an installation can name its own backend.
class SettingsAsset {
 public:
  static QHash<QString, QString> parse(const QByteArray& text);

  // The asset's text, or nothing when neither the override nor the compiled-in asset can be read.
  // `overrideDir` defaults to the executable's folder.
  static std::optional<QByteArray> load(const QString& overrideDir = {});

  static QString compiledInPath();
};
