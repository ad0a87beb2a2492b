#include <cmath>

#include "MediaFixture.h"
#include "platform/media/MpvNames.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

// The control bar's volume and seek steps on a real player holding the 30-second clip. The
// commands touch no store, so the repository's services stay unopened.
class PlayerRepositoryCommands : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    m_player.open(url(QStringLiteral("/clip.mp4")), {}, false);
    ASSERT_TRUE(waitUntil([&] { return !m_player.buffering() && m_player.duration() > 0; }, 15s));
  }

  // Puts the player at `positionMs` and waits until mpv is there.
  void placeAt(qint64 positionMs) {
    m_player.seek(positionMs);
    ASSERT_TRUE(settledAt(positionMs)) << "could not seek to " << positionMs;
    // The player's own position too: a time report mpv sent before it took the seek in may still
    // be on its way (the steps below count from the player's position).
    ASSERT_TRUE(waitUntil([&] { return std::abs(m_player.position() - positionMs) < 300; }, 10s))
        << "the player reports " << m_player.position();
  }
  bool settledAt(qint64 positionMs) {
    return waitUntil(
        [&] {
          return std::abs(mpvNumber(m_player, mpvname::timePos) * 1000.0 - static_cast<double>(positionMs)) < 300;
        },
        10s);
  }

  MediaPlayer m_player{headless()};
  StorageRepository m_storage;
  UtilRepository m_util{m_storage};
  PlayerRepository m_repo{m_util, m_storage};
};

}  // namespace

TEST_F(PlayerRepositoryCommands, VolumeStepsByTen) {
  ASSERT_EQ(m_player.volume(), 100.0);
  m_repo.volumUp(m_player);
  EXPECT_EQ(m_player.volume(), 110.0);
  m_repo.volumUp(m_player);  // a second press right away builds on the first
  EXPECT_EQ(m_player.volume(), 120.0);
  m_repo.volumDown(m_player);
  m_repo.volumDown(m_player);
  m_repo.volumDown(m_player);
  EXPECT_EQ(m_player.volume(), 90.0);
  EXPECT_TRUE(waitUntil([&] { return mpvNumber(m_player, mpvname::volume) == 90.0; }, 3s));

  // The steps themselves are not bounded; the player keeps its own range of 0 to 200.
  m_player.setVolume(195);
  m_repo.volumUp(m_player);
  EXPECT_EQ(m_player.volume(), 200.0);
  m_player.setVolume(5);
  m_repo.volumDown(m_player);
  EXPECT_EQ(m_player.volume(), 0.0);
  EXPECT_TRUE(waitUntil([&] { return mpvNumber(m_player, mpvname::volume) == 0.0; }, 3s));
}

TEST_F(PlayerRepositoryCommands, TenSecondStepsStopAtTheEnds) {
  const qint64 end = m_player.duration();
  ASSERT_NEAR(end, 30000, 150);
  const struct {
    qint64 from;
    bool forward;
    qint64 expected;
  } cases[] = {
      {7000, false, 0},          // less than ten seconds played: back to the start
      {10000, false, 0},         // exactly ten seconds: ten back is the start too
      {25000, false, 15000},     //
      {5000, true, 15000},       //
      {end - 10000, true, end},  // exactly ten seconds left: forward reaches the end
      {end - 5000, true, end},   // fewer than ten left: to the end itself, not past it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.forward ? "forward from " : "back from ") << c.from);
    placeAt(c.from);
    if (c.forward) {
      m_repo.seekForward(m_player);
    } else {
      m_repo.seekBack(m_player);
    }
    EXPECT_EQ(m_player.position(), c.expected);
    EXPECT_TRUE(settledAt(c.expected)) << "mpv at " << mpvNumber(m_player, mpvname::timePos);
  }
  // Forward to the end completes the item, paused as it is.
  EXPECT_TRUE(waitUntil([&] { return m_player.completed(); }, 3s));
  EXPECT_FALSE(m_player.playing());
}
