#include "platform/media/TlsTrust.h"

#include <QFileInfo>

QString systemCaBundle() {
#ifdef Q_OS_WIN
  // mpv's TLS on Windows verifies against the system certificate store; it has no bundle file.
  return {};
#else
  // Where the distributions keep their bundle: Debian and Ubuntu, Fedora and RHEL, openSUSE, then
  // Alpine, Arch and the BSDs (and macOS).
  static const char* const kBundles[] = {
      "/etc/ssl/certs/ca-certificates.crt",
      "/etc/pki/tls/certs/ca-bundle.crt",
      "/etc/ssl/ca-bundle.pem",
      "/etc/ssl/cert.pem",
  };
  for (const char* path : kBundles) {
    const QFileInfo file(QString::fromLatin1(path));
    if (file.isFile() && file.isReadable()) return file.filePath();
  }
  return {};
#endif
}
