// Waiting for a state holder's state: a start that publishes before it returns, one that publishes
// later, and real catalogue loads back to back while other threads keep every core busy.
#include <gtest/gtest.h>

#include <QTimer>
#include <atomic>
#include <thread>
#include <vector>

#include "BusyCores.h"
#include "CatalogFixture.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "blocs/common/BlocWait.h"
#include "blocs/content/ContentBloc.h"
#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/UtilRepository.h"

using namespace std::chrono_literals;
using Status = ContentProcessStatus;

namespace {

class NumberBloc : public Bloc<int> {
 public:
  NumberBloc() : Bloc<int>(0) {}
  void set(int value) { publish(value); }
};

using testutil::BusyCores;

}  // namespace

TEST(RunUntilStateTest, SeesPublicationsMadeWhileStartingAndLater) {
  struct Case {
    const char* name;
    std::function<void(NumberBloc&)> start;
    bool reached;
  };
  const Case cases[] = {
      {"publishes before start returns", [](NumberBloc& b) { b.set(1); }, true},
      {"publishes twice before start returns",
       [](NumberBloc& b) {
         b.set(2);
         b.set(1);
       },
       true},
      {"publishes from the event loop", [](NumberBloc& b) { QTimer::singleShot(0, &b, [&b] { b.set(1); }); }, true},
      {"publishes after a while", [](NumberBloc& b) { QTimer::singleShot(50, &b, [&b] { b.set(1); }); }, true},
      {"publishes another state only", [](NumberBloc& b) { b.set(7); }, false},
      {"never publishes", [](NumberBloc&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberBloc bloc;
    // A state that is never reached ends the wait at the time-out.
    const auto limit = c.reached ? 5s : 300ms;
    EXPECT_EQ(runUntilState(
                  bloc, [&] { c.start(bloc); }, [&] { return bloc.state() == 1; }, limit),
              c.reached);
  }
}

class RunUntilLoadedTest : public testutil::CatalogStoreTest {};

// The catalogue command's hang: an M3U load from the cache whose worker jobs both finish before
// they are awaited publishes LOADED inside loadContents(). On a busy machine that happens often.
TEST_F(RunUntilLoadedTest, ManyLoadsBackToBackOnBusyCores) {
  UtilRepository util(*storage);
  PlayerRepository player(util, *storage);
  ContentRepository contents(*storage);
  storage->saveRawData(QStringLiteral("saved-m3u-data"),
                       "#EXTM3U\n#EXTINF:-1 tvg-name=\"One\" group-title=\"News\",One\nhttp://127.0.0.1:1/one.ts\n"
                       "#EXTINF:-1 tvg-name=\"Two\" group-title=\"Films\",Two\nhttp://127.0.0.1:1/movie/two.mp4\n");
  const QString unused = testutil::TestServer::closedUrl() + QStringLiteral("/unused.m3u");

  BusyCores busy;
  for (int round = 0; round < 300; ++round) {
    ContentBloc bloc(contents, player, *storage);
    const bool loaded = runUntilState(
        bloc, [&] { bloc.loadContents(unused); }, [&] { return bloc.state().status() == Status::LOADED; }, 5s);
    ASSERT_TRUE(loaded) << "round " << round << " missed LOADED";
    ASSERT_EQ(bloc.state().channels().size(), 1) << "round " << round;
    ASSERT_EQ(bloc.state().movies().size(), 1) << "round " << round;
  }
}
