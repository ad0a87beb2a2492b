/*
 * Holds the process-wide registry and awaits its eagerly started entries.
 */
#include "shared/config/ServiceRegistry.h"

ServiceRegistry& ServiceRegistry::instance() {
  static ServiceRegistry registry;
  return registry;
}

QCoro::Task<> ServiceRegistry::allReady() {
  // Taken out first, so registrations during the wait cannot disturb the loop.
  auto pending = std::move(m_pending);
  m_pending.clear();
  for (auto& task : pending) co_await task;
}

void ServiceRegistry::reset() {
  m_pending.clear();
  m_entries.clear();
}
