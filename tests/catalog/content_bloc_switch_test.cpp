// A catalogue load belongs to the playlist it started for. While a load waits for its answer, another
// playlist is selected (its store opened, its panel values set) or the catalogue is cleared; the
// servers hold the first answer of each load until the test lets it go, so each order of events is
// played exactly.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "TestServers.h"
#include "TestUtil.h"
#include "blocs/content/ContentBloc.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"

using testutil::await;
using testutil::M3uTestServer;
using testutil::PanelTestServer;
using Status = ContentProcessStatus;

namespace {

// How a waiting load of playlist A meets the selection of playlist B.
enum class Order {
  aEndsBeforeBLoads,  // A's answer comes after B's store and panel were selected, before B's load starts
  aEndsFirst,         // both loads wait; A's answer comes first
  bEndsFirst,         // B's load ends while A's still waits
  clearDuringA,       // the catalogue is cleared (the playlist deleted) while A's load waits
};

struct Case {
  const char* name;
  bool panels;  // both playlists are panel accounts (else M3U playlists)
  Order order;
};

// One playlist: its store id, its catalogue source and the names of its channels.
struct Playlist {
  QString id;
  QStringList channelNames;
  std::unique_ptr<PanelTestServer> panel;
  std::unique_ptr<M3uTestServer> host;
  QString m3uUrl;  // empty for a panel

  Playlist(const QString& storeId, const QStringList& names, bool isPanel) : id(storeId), channelNames(names) {
    if (isPanel) {
      panel = std::make_unique<PanelTestServer>();
      QByteArray list = "[";
      for (int i = 0; i < names.size(); ++i) {
        if (i) list += ",";
        list += QStringLiteral(R"({"name":"%1","stream_id":%2,"category_id":"1"})").arg(names[i]).arg(i + 1).toUtf8();
      }
      panel->setList(PanelTestServer::kLiveStreams, list + "]");
    } else {
      host = std::make_unique<M3uTestServer>();
      QByteArray text = "#EXTM3U\n";
      for (const QString& name : names) {
        text += QStringLiteral("#EXTINF:-1 tvg-name=\"%1\" group-title=\"News\",%1\nhttp://127.0.0.1:1/live/%1.ts\n")
                    .arg(name)
                    .toUtf8();
      }
      m3uUrl = host->host(QStringLiteral("/list.m3u"), text);
    }
  }

  testutil::TestServer& server() { return panel ? static_cast<testutil::TestServer&>(*panel) : *host; }
  // The text of the catalogue cache this playlist's load writes (a panel's channel answer, or the M3U text).
  QString cacheKey() const { return panel ? QStringLiteral("saved-channels") : QStringLiteral("saved-m3u-data"); }
  bool isIn(const QByteArray& cached) const { return cached.contains(channelNames.first().toUtf8()); }
};

QStringList titles(const QList<ChannelPtr>& channels) {
  QStringList out;
  for (const auto& c : channels) out << c->title;
  return out;
}

QStringList likedTitles(const QList<ChannelPtr>& channels) {
  QStringList out;
  for (const auto& c : channels)
    if (c->liked) out << c->title;
  return out;
}

QCoro::Task<> openStore(StorageRepository* storage, QString playlistId, std::optional<bool>* opened) {
  *opened = co_await storage->initDataStroage(playlistId);
}

class ContentLoadSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override { m_saved = globals(); }
  void TearDown() override { globals() = m_saved; }

  AppGlobals m_saved;
};

}  // namespace

TEST_F(ContentLoadSwitchTest, ALoadKeepsItsPlaylistAndOnlyTheLatestCounts) {
  const Case cases[] = {
      {"M3U, A ends before B's load starts", false, Order::aEndsBeforeBLoads},
      {"M3U, A ends first", false, Order::aEndsFirst},
      {"M3U, B ends first", false, Order::bEndsFirst},
      {"M3U, clear during A's load", false, Order::clearDuringA},
      {"panel, A ends before B's load starts", true, Order::aEndsBeforeBLoads},
      {"panel, A ends first", true, Order::aEndsFirst},
      {"panel, B ends first", true, Order::bEndsFirst},
      {"panel, clear during A's load", true, Order::clearDuringA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/switch-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    globals().dataFolder = dir.path();
    StorageRepository storage;
    UtilRepository util(storage);
    PlayerRepository player(util, storage);
    ContentRepository contents(storage);
    ASSERT_TRUE(await(storage.initCoreStorage()));

    Playlist a(QStringLiteral("a"), {QStringLiteral("A-one"), QStringLiteral("A-two")}, c.panels);
    Playlist b(QStringLiteral("b"), {QStringLiteral("B-one"), QStringLiteral("B-two"), QStringLiteral("B-three")},
               c.panels);
    // Each playlist has its own favourite: A its first channel, B its second.
    ASSERT_TRUE(await(storage.initDataStroage(b.id)));
    const auto storeB = storage.dataStore();
    storage.saveListData(QStringLiteral("favorite-channels"), {c.panels ? QStringLiteral("2") : QStringLiteral("1")});
    ASSERT_TRUE(await(storage.initDataStroage(a.id)));
    const auto storeA = storage.dataStore();
    storage.saveListData(QStringLiteral("favorite-channels"), {c.panels ? QStringLiteral("1") : QStringLiteral("0")});

    ContentBloc bloc(contents, player, storage);
    std::vector<ContentState> published;
    QObject::connect(&bloc, &ContentBloc::stateChanged, &bloc, [&] { published.push_back(bloc.state()); });
    const auto loadedWith = [&](const Playlist& p) {
      return bloc.state().status() == Status::LOADED && titles(bloc.state().channels()) == p.channelNames;
    };
    // Anything A's load could leave behind once it no longer counts.
    const auto traceOfA = [&] {
      for (const auto& s : published)
        if (!s.channels().isEmpty() && s.channels().first()->title == a.channelNames.first()) return true;
      return a.isIn(storage.getRawData(storeA, a.cacheKey())) || a.isIn(storage.getRawData(storeB, a.cacheKey()));
    };

    // A's load starts and waits for its first answer.
    a.server().holdUntilReleased({}, 1);
    globals().playerApiUrl = a.panel ? a.panel->playerApiUrl() : QString();
    bloc.loadContents(a.m3uUrl);
    ASSERT_TRUE(a.server().waitForRequests(1));

    if (c.order == Order::clearDuringA) {
      bloc.clear();
      a.server().releaseHeld();
      EXPECT_FALSE(testutil::waitUntil(traceOfA, std::chrono::milliseconds(1500)))
          << "a cleared catalogue came back or was cached";
      EXPECT_EQ(bloc.state().status(), Status::INIT);
      EXPECT_TRUE(bloc.state().channels().isEmpty());
      EXPECT_EQ(a.server().requestCount(), 1) << "the cleared load asked for nothing more";
      KvEngine::closeAll();
      continue;
    }

    // B is selected: its store and panel become the current ones.
    ASSERT_TRUE(await(storage.initDataStroage(b.id)));
    globals().playerApiUrl = b.panel ? b.panel->playerApiUrl() : QString();

    switch (c.order) {
      case Order::aEndsBeforeBLoads:
        a.server().releaseHeld();
        ASSERT_TRUE(testutil::waitUntil([&] { return loadedWith(a); }));
        EXPECT_EQ(likedTitles(bloc.state().channels()), QStringList{QStringLiteral("A-one")})
            << "A's records carry A's marks";
        EXPECT_TRUE(a.isIn(storage.getRawData(storeA, a.cacheKey()))) << "A's answer is cached in A's store";
        EXPECT_TRUE(storage.getRawData(storeB, a.cacheKey()).isEmpty()) << "B's store is not touched";
        if (a.panel) {
          EXPECT_EQ(a.panel->requestCount(), 6) << "every list of A came from A's panel";
        }
        bloc.loadContents(b.m3uUrl);
        break;
      case Order::aEndsFirst:
        b.server().holdUntilReleased({}, 1);
        bloc.loadContents(b.m3uUrl);
        ASSERT_TRUE(b.server().waitForRequests(1));
        a.server().releaseHeld();
        EXPECT_FALSE(testutil::waitUntil(traceOfA, std::chrono::milliseconds(1500)))
            << "a replaced load published or stored";
        b.server().releaseHeld();
        break;
      case Order::bEndsFirst:
        bloc.loadContents(b.m3uUrl);
        ASSERT_TRUE(testutil::waitUntil([&] { return loadedWith(b); }));
        a.server().releaseHeld();
        EXPECT_FALSE(testutil::waitUntil(traceOfA, std::chrono::milliseconds(1500)))
            << "a replaced load published or stored after the latest one";
        break;
      case Order::clearDuringA:
        break;
    }

    ASSERT_TRUE(testutil::waitUntil([&] { return loadedWith(b); }));
    EXPECT_EQ(likedTitles(bloc.state().channels()), QStringList{QStringLiteral("B-two")})
        << "B's records carry B's marks";
    EXPECT_TRUE(b.isIn(storage.getRawData(storeB, b.cacheKey()))) << "B's answer is cached in B's store";
    EXPECT_FALSE(a.isIn(storage.getRawData(storeB, a.cacheKey()))) << "A's answer is not in B's store";
    int loaded = 0;
    for (const auto& s : published) loaded += s.status() == Status::LOADED ? 1 : 0;
    EXPECT_EQ(loaded, c.order == Order::aEndsBeforeBLoads ? 2 : 1);
    if (b.panel) {
      EXPECT_EQ(b.panel->requestCount(), 6) << "B's panel was asked for B's lists only";
      if (c.order != Order::aEndsBeforeBLoads) {
        EXPECT_EQ(a.panel->requestCount(), 1) << "A's replaced load stopped";
      }
    }
    KvEngine::closeAll();
  }
}

// Two overlapping store openings (a quick switch from A to B): the store asked for last is the
// selected one, whichever opening finishes first.
TEST_F(ContentLoadSwitchTest, TheStoreRequestedLastWins) {
  struct OpenCase {
    const char* name;
    bool aAlreadyOpen;  // an open store's opening finishes at once
    bool bAlreadyOpen;
  };
  const OpenCase cases[] = {
      {"A finishes first", true, false},
      {"B finishes first", false, true},
      {"both read from disk", false, false},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/switch-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    globals().dataFolder = dir.path();
    StorageRepository storage;
    ASSERT_TRUE(await(storage.initCoreStorage()));
    for (const char* id : {"z", "a", "b"}) {
      ASSERT_TRUE(await(storage.initDataStroage(QString::fromLatin1(id))));
      storage.saveStringData(QStringLiteral("user-agent"), QString::fromLatin1(id));
    }
    KvEngine::closeAll();
    ASSERT_TRUE(await(storage.initCoreStorage()));
    ASSERT_TRUE(await(storage.initDataStroage(QStringLiteral("z"))));
    for (const auto& [open, id] : {std::pair{c.aAlreadyOpen, "a"}, std::pair{c.bAlreadyOpen, "b"}}) {
      if (open) {
        ASSERT_TRUE(await(KvEngine::open(StorageRepository::setBoxName(QString::fromLatin1(id)), dir.path())).store);
      }
    }

    std::optional<bool> aOpened, bOpened;
    auto first = openStore(&storage, QStringLiteral("a"), &aOpened);
    // A store read from disk can be ready before its opening is awaited: then A finished before B
    // was asked for, and was the latest request when it did.
    const bool aDoneBeforeB = aOpened.has_value();
    auto second = openStore(&storage, QStringLiteral("b"), &bOpened);
    ASSERT_TRUE(testutil::waitUntil([&] { return aOpened && bOpened; }));
    // An opening that finishes after a later one was asked for reports that it selected nothing.
    EXPECT_EQ(*aOpened, aDoneBeforeB);
    EXPECT_TRUE(*bOpened);
    EXPECT_EQ(storage.getStringData(QStringLiteral("user-agent")), QStringLiteral("b"));
    KvEngine::closeAll();
  }
}
