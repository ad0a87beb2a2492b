/*
 * Reduces a service setting to a bare base address by parsing it and rebuilding it from scheme,
 * host and port alone.
 */
#include "shared/config/AppConfig.h"

#include <QHostAddress>
#include <QUrl>

namespace {

bool isLoopbackHost(const QString& host) {
  if (host.compare(QLatin1StringView("localhost"), Qt::CaseInsensitive) == 0) return true;
  // Parses literal addresses only and looks up no names, so a host name other than "localhost"
  // gives a null address.
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

QString AppConfig::serviceBase(const QString& setting, const QString& fallback) {
  const QString text = setting.trimmed();
  if (text.isEmpty()) return fallback;
  // Without a scheme, "example.org" would parse as a path and leave the host empty.
  const QUrl url(text.contains(QLatin1StringView("://")) ? text : QStringLiteral("https://") + text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return fallback;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1StringView("https") && scheme != QLatin1StringView("http")) return fallback;
  QUrl base;
  base.setScheme(scheme == QLatin1StringView("http") && isLoopbackHost(url.host()) ? scheme : QStringLiteral("https"));
  base.setHost(url.host());
  base.setPort(url.port());
  return base.toString(QUrl::FullyEncoded);
}
