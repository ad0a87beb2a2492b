#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

// A service locator keyed by type. Lazy entries are created by their factory on first request
// and kept; eager asynchronous entries are started at registration and awaited by allReady().
class ServiceRegistry {
 public:
  static ServiceRegistry& instance();

  template <class T>
  void registerLazySingleton(std::function<std::shared_ptr<T>()> factory) {
    m_entries[std::type_index(typeid(T))] = Entry{[f = std::move(factory)] { return std::shared_ptr<void>(f()); }, {}};
  }

  template <class T>
  void registerSingletonAsync(std::function<QCoro::Task<std::shared_ptr<T>>()> factory) {
    auto key = std::type_index(typeid(T));
    m_entries[key] = Entry{{}, {}};
    m_pending.push_back(startAsync<T>(key, std::move(factory)));
  }

  template <class T>
  bool isRegistered() const {
    return m_entries.count(std::type_index(typeid(T))) > 0;
  }

  // The one instance of T; created now when the entry is lazy and not made yet.
  template <class T>
  T& get() {
    auto it = m_entries.find(std::type_index(typeid(T)));
    if (it == m_entries.end()) throw std::logic_error(std::string("service not registered: ") + typeid(T).name());
    Entry& entry = it->second;
    if (!entry.instance) {
      if (!entry.factory) throw std::logic_error(std::string("service not ready: ") + typeid(T).name());
      entry.instance = entry.factory();
    }
    return *static_cast<T*>(entry.instance.get());
  }

  // Completes once every eagerly created entry is ready.
  QCoro::Task<> allReady();

  // Drops every entry (tests only).
  void reset();

 private:
  struct Entry {
    std::function<std::shared_ptr<void>()> factory;
    std::shared_ptr<void> instance;
  };

  template <class T>
  QCoro::Task<> startAsync(std::type_index key, std::function<QCoro::Task<std::shared_ptr<T>>()> factory) {
    auto made = co_await factory();
    m_entries[key].instance = std::shared_ptr<void>(made);
  }

  std::unordered_map<std::type_index, Entry> m_entries;
  std::vector<QCoro::Task<>> m_pending;
};
