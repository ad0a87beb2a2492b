/*
 * Makes a throwaway certificate authority and two server certificates signed by it, by running the
 * openssl program in a fresh folder under the test temporary root. files() triggers make() on
 * first use; make() creates the authority first, because serverCertificate() signs with the
 * authority.crt and authority.key found in that folder. Each step reports success as a bool, and
 * the first failure ends the chain and yields empty paths.
 */
#include "TestTls.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <cstdio>

#include "TestUtil.h"

namespace testtls {

namespace {

// Runs in `folder`, so the arguments can name files without a path. Failing to start, running past
// 60 seconds, crashing and a non-zero exit code all count as failure; with the channels merged,
// the printed text includes what openssl wrote to stderr.
bool openssl(const QString& folder, const QStringList& arguments) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("openssl"), arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::fprintf(stderr, "openssl %s failed: %s\n", qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAll().constData());
    return false;
  }
  return true;
}

bool write(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A key and a certificate for `names` (subjectAltName entries), signed by the authority.
bool serverCertificate(const QString& folder, const QString& name, const QString& commonName, const QByteArray& names) {
  // -nodes leaves the key unencrypted, so no passphrase is needed to load it.
  const QStringList key = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                           QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
  // `x509 -req` takes the extensions from this file through -extfile. For the name "loopback" the
  // three steps leave loopback.ext, .key, .csr and .crt in the folder.
  return write(folder + QLatin1Char('/') + name + QStringLiteral(".ext"),
               "subjectAltName=" + names + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n") &&
         openssl(folder, QStringList{QStringLiteral("req")} + key +
                             QStringList{QStringLiteral("-keyout"), name + QStringLiteral(".key"),
                                         QStringLiteral("-out"), name + QStringLiteral(".csr"), QStringLiteral("-subj"),
                                         QStringLiteral("/CN=") + commonName}) &&
         openssl(folder, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                          name + QStringLiteral(".csr"), QStringLiteral("-CA"), QStringLiteral("authority.crt"),
                          QStringLiteral("-CAkey"), QStringLiteral("authority.key"), QStringLiteral("-set_serial"),
                          QString::number(QUuid::createUuid().data1), QStringLiteral("-days"), QStringLiteral("2"),
                          QStringLiteral("-extfile"), name + QStringLiteral(".ext"), QStringLiteral("-out"),
                          name + QStringLiteral(".crt")});
}

Files make() {
  // The random folder name keeps test processes that run at the same time from overwriting each
  // other's files.
  const QString folder = testutil::tempRoot() + QStringLiteral("/tls-") + QUuid::createUuid().toString(QUuid::Id128);
  if (!QDir().mkpath(folder)) return {};
  const bool made =
      openssl(folder, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("authority.key"),
                       QStringLiteral("-out"), QStringLiteral("authority.crt"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Norvane Test Authority"),
                       QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                       QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) &&
      serverCertificate(folder, QStringLiteral("loopback"), QStringLiteral("127.0.0.1"),
                        "IP:127.0.0.1,DNS:localhost") &&
      serverCertificate(folder, QStringLiteral("other"), QStringLiteral("other.invalid"), "DNS:other.invalid");
  if (!made) return {};
  const QString at = folder + QLatin1Char('/');
  // Filled by position, so the order must follow the fields of Files.
  return {at + QStringLiteral("authority.crt"), at + QStringLiteral("loopback.crt"),
          at + QStringLiteral("loopback.key"), at + QStringLiteral("other.crt"), at + QStringLiteral("other.key")};
}

}  // namespace

const Files& files() {
  // The static keeps a failed result too: later calls return the same empty paths without running
  // openssl again.
  static const Files made = make();
  return made;
}

}  // namespace testtls
