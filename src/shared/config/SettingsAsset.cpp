/*
 * Finds the settings text and splits it into a table of values: load() picks one source and
 * returns its raw bytes, which parse() can take.
 */
#include "shared/config/SettingsAsset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QHash<QString, QString> SettingsAsset::parse(const QByteArray& text) {
  QHash<QString, QString> values;
  const auto lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  for (QString line : lines) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Skips a line without "=" (-1) or with an empty key (0). Only the first "=" splits, so
    // "a=b=c" gives "a" the value "b=c".
    if (eq <= 0) continue;
    QString key = line.left(eq).trimmed();
    QString value = line.mid(eq + 1).trimmed();
    // The length check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
                              (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))))) {
      value = value.mid(1, value.size() - 2);
    }
    // A repeated key keeps its last value.
    values.insert(key, value);
  }
  return values;
}

QString SettingsAsset::compiledInPath() { return QStringLiteral(":/config/.env"); }

std::optional<QByteArray> SettingsAsset::load(const QString& overrideDir) {
  const QString dir = overrideDir.isEmpty() ? QCoreApplication::applicationDirPath() : overrideDir;
  const QString beside = QDir(dir).filePath(QStringLiteral(".env"));
  // One file is used whole: keys absent from it are not filled in from the other.
  const QString path = QFile::exists(beside) ? beside : compiledInPath();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}
