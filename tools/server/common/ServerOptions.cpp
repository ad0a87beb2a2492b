/*
 * Collects command-line flags and config file lines into one table from option name to its list of
 * values. parse() first gathers the flags, then reads the config files, and only then appends the
 * flags, so that value(), which takes the last entry, prefers a flag. The remaining queries read
 * the same table.
 */
#include "server/common/ServerOptions.h"

#include <QFile>

std::optional<ServerOptions> ServerOptions::parse(const QStringList& args, QString* error) {
  ServerOptions options;
  QList<QPair<QString, QString>> flags;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // The length test refuses a bare "--", which has no name.
    if (!arg.startsWith(QLatin1String("--")) || arg.size() < 3) {
      if (error) *error = QStringLiteral("unexpected argument: %1").arg(arg);
      return std::nullopt;
    }
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    // For "--port=80" eq is 6, so the name is the 4 characters from index 2 and the value is "80".
    // Later "=" signs stay in the value.
    if (eq > 0) {
      flags.append({arg.mid(2, eq - 2), arg.mid(eq + 1)});
    } else if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--"))) {
      flags.append({arg.mid(2), args[i + 1]});
      ++i;
    } else {
      flags.append({arg.mid(2), QStringLiteral("1")});
    }
  }
  for (const auto& [name, value] : flags) {
    // "config" is used up here and never stored, so unknown() does not report it when given as a
    // flag.
    if (name == QLatin1String("config") && !options.readConfigFile(value, error)) return std::nullopt;
  }
  for (const auto& [name, value] : flags) {
    if (name != QLatin1String("config")) options.m_values[name].append(value);
  }
  return options;
}

bool ServerOptions::readConfigFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot read config file %1").arg(path);
    return false;
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) {
      if (error) *error = QStringLiteral("%1: not a \"name = value\" line: %2").arg(path, line);
      return false;
    }
    m_values[line.left(eq).trimmed()].append(line.mid(eq + 1).trimmed());
  }
  return true;
}

QString ServerOptions::value(const QString& name, const QString& fallback) const {
  const auto it = m_values.constFind(name);
  return it == m_values.cend() || it->isEmpty() ? fallback : it->last();
}

std::optional<qint64> ServerOptions::integer(const QString& name, qint64 fallback) const {
  // Tested first so that an absent option gives the fallback while unreadable text gives nothing.
  if (!has(name)) return fallback;
  bool ok = false;
  const qint64 number = value(name).toLongLong(&ok);
  if (!ok) return std::nullopt;
  return number;
}

QStringList ServerOptions::unknown(const QStringList& known) const {
  QStringList names;
  for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
    if (!known.contains(it.key())) names.append(it.key());
  }
  // QHash iterates in no fixed order; sorting keeps the message the same from run to run.
  names.sort();
  return names;
}
