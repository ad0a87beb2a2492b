// Streams over TLS: the engine checks the server's certificate (its authority and its name), and a
// stream whose certificate fails the check ends in the player's error, never plays nor waits.
#include <QFileInfo>
#include <QSignalSpy>

#include "MediaFixture.h"
#include "platform/media/MpvNames.h"
#include "support/TestTls.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

class TlsStreamTest : public MediaFixture {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with empty certificate
  // paths.
  void SetUp() override {
    MediaFixture::SetUp();
    ASSERT_FALSE(testtls::files().authority.isEmpty()) << "openssl could not make the test certificates";
  }
};

}  // namespace

TEST_F(TlsStreamTest, PlayersVerifyAgainstTheSystemAuthorities) {
  MediaPlayer player(headless());
  ASSERT_TRUE(player.isValid());
  // Read back from mpv itself, so this shows the value in force.
  EXPECT_EQ(mpvText(player, mpvname::tlsVerify), QStringLiteral("yes"));
#ifndef Q_OS_WIN
  const QString debianBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
  // Systems that keep their authorities elsewhere lack this file; there only the verify option is
  // checked.
  if (QFileInfo(debianBundle).isReadable()) {
    EXPECT_EQ(mpvText(player, mpvname::tlsCaFile), debianBundle);
  }
#endif
}

TEST_F(TlsStreamTest, OnlyCertificatesThatPassTheCheckPlay) {
  const testtls::Files& tls = testtls::files();
  // Both servers offer the same clip, so the cases differ only in the certificate and in whether
  // its authority is trusted.
  testutil::MediaTestServer loopback(tls.certificate, tls.key);
  testutil::MediaTestServer misnamed(tls.otherCertificate, tls.otherKey);
  for (auto* server : {&loopback, &misnamed}) {
    server->addFile(QStringLiteral("/clip.ts"), testmedia::path(testmedia::Clip::ts));
  }
  struct Case {
    const char* what;
    testutil::MediaTestServer& server;
    bool trustTestAuthority;
    bool plays;
  };
  const Case cases[] = {
      // What a panel with a self-made certificate looks like to the system's authorities.
      {"an authority the system does not know", loopback, false, false},
      {"the authority trusted, the name right", loopback, true, true},
      {"the authority trusted, a certificate for another name", misnamed, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new player for each case, so an authority trusted in one does not carry over to the next.
    MediaPlayer player(headless());
    ASSERT_TRUE(player.isValid());
    if (c.trustTestAuthority) {
      // Set on the mpv handle before open(), so the connection is already checked against the test
      // authority.
      ASSERT_GE(mpv_set_property_string(player.core()->handle(), mpvname::tlsCaFile,
                                        QFile::encodeName(tls.authority).constData()),
                0);
    }
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy playing(&player, &MediaPlayer::playingChanged);
    // The loopback server is shared between cases, so requests are compared with the count at the
    // start of this one.
    const qsizetype asked = c.server.requests().size();
    const QString address = c.server.url(QStringLiteral("/clip.ts"));
    // Over plain HTTP no certificate would be checked, and the cases would prove nothing.
    ASSERT_TRUE(address.startsWith(QLatin1String("https://")));
    player.open(address);
    if (c.plays) {
      EXPECT_TRUE(waitPlaying(player));
      EXPECT_GT(player.duration(), 0);
      EXPECT_EQ(errors.count(), 0);
      continue;
    }
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, 15s)) << "buffering " << player.buffering();
    EXPECT_FALSE(player.errorMessage().isEmpty());
    EXPECT_FALSE(player.buffering()) << "a failed check is an error, not a wait";
    EXPECT_FALSE(player.playing());
    // The spy also catches playback that started briefly and stopped again, which playing() alone
    // would miss.
    EXPECT_EQ(playing.count(), 0);
    EXPECT_EQ(player.duration(), 0);
    // The certificate is checked during the TLS handshake, before any HTTP request is sent, so the
    // server's count must not move.
    EXPECT_EQ(c.server.requests().size(), asked) << "nothing is asked over a connection that failed the check";
  }
}
