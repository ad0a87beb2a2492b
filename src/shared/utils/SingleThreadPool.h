#pragma once

#include <QThreadPool>

// A pool of one thread that lives as long as the process: for work that must not wait behind a
// catalogue being parsed in the shared pool, and that drops its superseded jobs unstarted, so one
// thread is enough.
inline QThreadPool* newSingleThreadPool() {
  auto* pool = new QThreadPool();
  pool->setMaxThreadCount(1);
  pool->setExpiryTimeout(-1);
  return pool;
}
