// A page closes from the notifications of its player (at the end of an item, on an error, when the
// picture starts, when the tracks are known), which disposes of or deletes the player from inside
// one of its own signals. Nothing may touch the player, or the mpv event it was handling, after that;
// and a disposed player tells nothing more.
//
// These cases also run in test_media_asan, built with AddressSanitizer, which fails on any use of
// freed memory.

#include <QPointer>
#include <QSignalSpy>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "BusyCores.h"
#include "MediaFixture.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

enum class Disposal { deleteNow, deleteLater, dispose, deleteOwner };
enum class Trigger { completed, errorState, errorSignal, playbackRestart, trackList, loaded, position };

const char* name(Disposal disposal) {
  switch (disposal) {
    case Disposal::deleteNow:
      return "delete";
    case Disposal::deleteLater:
      return "deleteLater";
    case Disposal::dispose:
      return "dispose";
    case Disposal::deleteOwner:
      return "deleteOwner";
  }
  return "";
}

// Calls `listener` with the signal's name for every notification the player sends.
void listenToAll(MediaPlayer* player, const std::function<void(const char*)>& listener) {
  auto on = [&](auto signal, const char* signalName) {
    QObject::connect(player, signal, [listener, signalName] { listener(signalName); });
  };
  on(&MediaPlayer::playingChanged, "playingChanged");
  on(&MediaPlayer::bufferingChanged, "bufferingChanged");
  on(&MediaPlayer::completedChanged, "completedChanged");
  on(&MediaPlayer::positionChanged, "positionChanged");
  on(&MediaPlayer::durationChanged, "durationChanged");
  on(&MediaPlayer::volumeChanged, "volumeChanged");
  on(&MediaPlayer::rateChanged, "rateChanged");
  on(&MediaPlayer::loopChanged, "loopChanged");
  on(&MediaPlayer::videoSizeChanged, "videoSizeChanged");
  on(&MediaPlayer::tracksChanged, "tracksChanged");
  on(&MediaPlayer::currentTracksChanged, "currentTracksChanged");
  on(&MediaPlayer::mediasChanged, "mediasChanged");
  on(&MediaPlayer::loaded, "loaded");
  on(&MediaPlayer::error, "error");
  on(&MediaPlayer::errorMessageChanged, "errorMessageChanged");
  on(&MediaPlayer::disposed, "disposed");
}

// Calls `listener` on the notification that `trigger` names.
void listenTo(MediaPlayer* player, Trigger trigger, const std::function<void()>& listener) {
  switch (trigger) {
    case Trigger::completed:
      QObject::connect(player, &MediaPlayer::completedChanged, [listener](bool completed) {
        if (completed) listener();
      });
      break;
    case Trigger::errorState:
      // An item that cannot be opened stops buffering and then reports its error, in one event.
      QObject::connect(player, &MediaPlayer::bufferingChanged, [listener](bool buffering) {
        if (!buffering) listener();
      });
      break;
    case Trigger::errorSignal:
      QObject::connect(player, &MediaPlayer::error, [listener] { listener(); });
      break;
    case Trigger::playbackRestart:
      QObject::connect(player, &MediaPlayer::playingChanged, [listener](bool playing) {
        if (playing) listener();
      });
      break;
    case Trigger::trackList:
      QObject::connect(player, &MediaPlayer::tracksChanged, [listener] { listener(); });
      break;
    case Trigger::loaded:
      QObject::connect(player, &MediaPlayer::loaded, [listener] { listener(); });
      break;
    case Trigger::position:
      QObject::connect(player, &MediaPlayer::positionChanged, [listener](qint64 position) {
        if (position > 0) listener();
      });
      break;
  }
}

struct DisposalCase {
  const char* name;
  const char* path;
  Trigger trigger;
};

void PrintTo(const DisposalCase& c, std::ostream* out) {
  *out << c.name;
}
void PrintTo(Disposal disposal, std::ostream* out) {
  *out << name(disposal);
}

const DisposalCase kCases[] = {
    {"EndOfItem", "/short.mp4", Trigger::completed},      {"ErrorState", "/missing.ts", Trigger::errorState},
    {"ErrorSignal", "/missing.ts", Trigger::errorSignal}, {"PlaybackRestart", "/clip.ts", Trigger::playbackRestart},
    {"TrackList", "/tracks.mkv", Trigger::trackList},     {"Loaded", "/clip.ts", Trigger::loaded},
    {"Position", "/clip.ts", Trigger::position},
};

const Disposal kDisposals[] = {Disposal::deleteNow, Disposal::deleteLater, Disposal::dispose, Disposal::deleteOwner};

class ListenerDisposesTest : public MediaFixture,
                             public ::testing::WithParamInterface<std::tuple<DisposalCase, Disposal>> {};

using testutil::BusyCores;

// Disposes of the player the way `disposal` says; `owner` is the page that holds it.
void dispose(Disposal disposal, MediaPlayer* player, QObject* owner) {
  switch (disposal) {
    case Disposal::deleteNow:
      delete player;
      break;
    case Disposal::deleteLater:
      player->deleteLater();
      break;
    case Disposal::dispose:
      player->dispose();
      break;
    case Disposal::deleteOwner:
      delete owner;
      break;
  }
}

}  // namespace

TEST_P(ListenerDisposesTest, NothingIsTouchedOrToldAfterwards) {
  const auto& [c, disposal] = GetParam();
  auto* owner = new QObject;
  auto* player = new MediaPlayer(headless(), owner);
  ASSERT_TRUE(player->isValid());
  QPointer<QObject> ownerAlive(owner);
  QPointer<MediaPlayer> playerAlive(player);
  std::weak_ptr<MpvCore> core = player->core();

  int fired = 0;
  bool disposed = false;
  QStringList toldAfterwards;
  listenToAll(player, [&](const char* signal) {
    if (disposed) toldAfterwards << QString::fromLatin1(signal);
  });
  listenTo(player, c.trigger, [&, disposal = disposal] {
    if (fired++ > 0) return;
    dispose(disposal, player, owner);
    disposed = true;
  });
  player->open(url(QString::fromLatin1(c.path)));
  ASSERT_TRUE(waitUntil([&] { return fired > 0; }, 15s)) << "the notification never came";
  if (disposal == Disposal::dispose) {
    EXPECT_FALSE(player->isValid());
  } else {
    EXPECT_TRUE(waitUntil([&] { return playerAlive.isNull(); }, 5s));
  }
  EXPECT_TRUE(waitUntil([&] { return core.expired(); }, 5s)) << "the core was not let go";
  // mpv's late events and drains already queued arrive meanwhile.
  QTest::qWait(400);
  EXPECT_EQ(fired, 1);
  // A player that is only to be deleted later still lives, and tells, until then.
  if (disposal != Disposal::deleteLater) {
    EXPECT_TRUE(toldAfterwards.isEmpty()) << toldAfterwards.join(QStringLiteral(", ")).toStdString();
  }
  delete ownerAlive.data();
}

INSTANTIATE_TEST_SUITE_P(FromInsideANotification, ListenerDisposesTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kDisposals)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + name(std::get<1>(info.param));
                         });

// Deletes the player from its first notification after open(), then from its second in a new round,
// and so on: every point of the dispatch where a listener runs is tried once, with both cores busy.
TEST_F(MediaFixture, DeletedFromEachNotificationInTurn) {
  BusyCores busy;
  int lastReached = 0;
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    const Disposal disposal = kDisposals[k % std::size(kDisposals)];
    auto* owner = new QObject;
    auto* player = new MediaPlayer(headless(), owner);
    QPointer<QObject> ownerAlive(owner);
    QPointer<MediaPlayer> playerAlive(player);
    std::weak_ptr<MpvCore> core = player->core();
    bool counting = false;
    bool disposed = false;
    int told = 0;
    QStringList toldAfterwards;
    listenToAll(player, [&, disposal](const char* signal) {
      if (disposed && disposal != Disposal::deleteLater) toldAfterwards << QString::fromLatin1(signal);
      if (!counting || disposed || ++told != k) return;
      dispose(disposal, player, owner);
      disposed = true;
    });
    player->open(url(QStringLiteral("/short.mp4")));
    counting = true;
    // The round ends when the player is gone, or when the item has run out of notifications.
    const bool gone = waitUntil(
        [&] { return disposed || (playerAlive && playerAlive->completed() && !playerAlive->playing()); }, 20s);
    ASSERT_TRUE(gone) << "neither disposed nor completed";
    if (!disposed) {
      lastReached = k;
      delete ownerAlive.data();
      break;
    }
    EXPECT_TRUE(waitUntil([&] { return core.expired() && (disposal == Disposal::dispose || !playerAlive); }, 5s));
    QTest::qWait(100);
    EXPECT_TRUE(toldAfterwards.isEmpty()) << toldAfterwards.join(QStringLiteral(", ")).toStdString();
    delete ownerAlive.data();
  }
  // The clip tells more than a few things before it ends; a sweep that stopped at once tried nothing.
  EXPECT_TRUE(lastReached == 0 || lastReached > 8) << "only " << lastReached << " notifications";
}

// Letting go of a core never waits for mpv to shut down on the thread that lets go.
TEST_F(MediaFixture, CoresAreTerminatedOnAThreadOfTheirOwn) {
  const int before = MpvCore::terminatedCount();
  {
    MediaPlayer player(headless());
    player.open(url(QStringLiteral("/live.ts")));
    ASSERT_TRUE(waitPlaying(player));
    player.dispose();
  }
  ASSERT_TRUE(waitUntil([&] { return MpvCore::terminatedCount() > before; }, 10s));
  EXPECT_NE(MpvCore::lastTerminationThread(), std::this_thread::get_id());
  EXPECT_TRUE(waitUntil([&] { return server().activeStreams(QStringLiteral("/live.ts")) == 0; }, 5s));
}
