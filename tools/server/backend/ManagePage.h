#pragma once

#include <httplib.h>

#include <QString>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/backend/BackendSettings.h"
#include "server/backend/BackendStore.h"

// The playlist management page at "/manage/playlists/": a person enters the MAC address and the
// device key that the player shows, then lists, adds, edits and deletes that device's playlists.
// Plain server-rendered HTML forms (no script). Every visitor has a session cookie (HttpOnly,
// SameSite=Strict) holding a per-session token that each form must send back; every value shown is
// HTML-escaped.
class ManagePage {
 public:
  ManagePage(BackendStore& store, const BackendSettings& settings) : m_store(store), m_settings(settings) {}

  void install(httplib::Server& server);

  // Sizes of the two tables, for tests and diagnostics.
  std::size_t sessionCount();
  std::size_t signInRecordCount();

  static constexpr const char* kCookie = "nv_session";
  static constexpr int kMaxFailures = 10;  // failed sign-ins per MAC address within kFailureWindow
  static constexpr std::chrono::minutes kFailureWindow{15};
  static constexpr std::chrono::hours kSessionLifetime{2};

 private:
  struct Session {
    std::string csrf;
    qint64 deviceRow = 0;  // 0: not signed in
    QString macAddress;
    std::chrono::steady_clock::time_point seen;
  };
  struct Failures {
    int count = 0;
    std::chrono::steady_clock::time_point first;
  };

  // The visitor's session, created (with its cookie) when missing or expired.
  std::pair<std::string, Session> session(const httplib::Request& req, httplib::Response& res);
  // The session of a form post whose token matches; nothing (and a 403 page) otherwise.
  std::optional<std::pair<std::string, Session>> checkedPost(const httplib::Request& req, httplib::Response& res);
  std::string newSession(httplib::Response& res, qint64 deviceRow, const QString& mac);

  void showPage(const httplib::Request& req, httplib::Response& res);
  void showEdit(const httplib::Request& req, httplib::Response& res);
  void login(const httplib::Request& req, httplib::Response& res);
  void logout(const httplib::Request& req, httplib::Response& res);
  void add(const httplib::Request& req, httplib::Response& res);
  void edit(const httplib::Request& req, httplib::Response& res);
  void remove(const httplib::Request& req, httplib::Response& res);

  void renderLogin(httplib::Response& res, int status, const Session& s, const QString& message, const QString& mac);
  void renderList(httplib::Response& res, int status, const Session& s, const QString& message, bool isError,
                  const QString& name = {}, const QString& url = {}, bool isProtected = false);
  void renderEdit(httplib::Response& res, int status, const Session& s, const PlaylistRecord& playlist,
                  const QString& message);
  void renderDenied(httplib::Response& res, int status, const QString& message);

  BackendStore& m_store;
  const BackendSettings& m_settings;
  std::mutex m_mutex;
  std::map<std::string, Session> m_sessions;
  std::map<QString, Failures> m_failures;
};
