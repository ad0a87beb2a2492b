#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Settings of a server program: "--name value" or "--name=value" flags, plus "--config FILE" whose
// "name = value" lines (blank lines and "#" comments skipped) are read first so that flags override
// them. A flag given without a value (the next argument is another flag, or none) holds "1".
class ServerOptions {
 public:
  static std::optional<ServerOptions> parse(const QStringList& args, QString* error = nullptr);

  bool has(const QString& name) const { return m_values.contains(name); }
  // The last value given for `name`, or `fallback`.
  QString value(const QString& name, const QString& fallback = {}) const;
  // Every value given for `name`, in order (config file first).
  QStringList values(const QString& name) const { return m_values.value(name); }
  // The value as an integer; `fallback` when absent, nothing when present but not a whole number.
  std::optional<qint64> integer(const QString& name, qint64 fallback) const;
  // Names given that are not in `known`.
  QStringList unknown(const QStringList& known) const;

 private:
  bool readConfigFile(const QString& path, QString* error);
  QHash<QString, QStringList> m_values;
};
