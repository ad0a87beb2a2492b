/*
 * Checks how ServiceRegistry hands out services: a lazy one is built by its factory on the first
 * get, an asynchronous one is finished once allReady completes, and get throws for a type that was
 * not registered.
 */
#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTimer>

#include "TestUtil.h"
#include "shared/config/ServiceRegistry.h"

namespace {

// The counter is static, so it outlives a test; a test that counts constructions sets it to zero
// first.
struct Counted {
  static inline int made = 0;
  Counted() { ++made; }
};
struct Eager {
  bool initialised = false;
};

}  // namespace

TEST(ServiceRegistry, LazyEntriesAreMadeOnFirstUseAndKept) {
  ServiceRegistry registry;
  Counted::made = 0;
  registry.registerLazySingleton<Counted>([] { return std::make_shared<Counted>(); });
  EXPECT_EQ(Counted::made, 0);
  Counted& first = registry.get<Counted>();
  Counted& second = registry.get<Counted>();
  EXPECT_EQ(Counted::made, 1);
  EXPECT_EQ(&first, &second);
}

TEST(ServiceRegistry, ReadinessWaitsForEagerAsyncEntries) {
  ServiceRegistry registry;
  registry.registerSingletonAsync<Eager>([]() -> QCoro::Task<std::shared_ptr<Eager>> {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(30);
    // The coroutine is suspended here for about 30 ms, so allReady has something unfinished to
    // wait for.
    co_await timer;
    auto made = std::make_shared<Eager>();
    made->initialised = true;
    co_return made;
  });
  testutil::await(registry.allReady());
  EXPECT_TRUE(registry.get<Eager>().initialised);
}

TEST(ServiceRegistry, UnregisteredServiceIsAnError) {
  ServiceRegistry registry;
  EXPECT_THROW(registry.get<Counted>(), std::logic_error);
}
