/*
 * Blocks its caller in a nested event loop, which ends when the wanted state is seen or the timer
 * fires.
 */
#include "blocs/common/BlocWait.h"

#include <QEventLoop>
#include <QTimer>

bool runUntilState(BlocBase& bloc, const std::function<void()>& start, const std::function<bool()>& reached,
                   std::chrono::milliseconds timeout) {
  QEventLoop loop;
  bool done = false;
  const auto check = [&] {
    // Once reached, a state counts even if the holder moves on before the loop ends.
    if (done || !reached()) return;
    done = true;
    loop.quit();
  };
  QObject::connect(&bloc, &BlocBase::stateChanged, &loop, check);
  start();
  check();
  if (done) return true;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  if (timeout.count() >= 0) limit.start(timeout);
  loop.exec();
  return done;
}
