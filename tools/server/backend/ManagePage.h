#pragma once

#include <httplib.h>

#include <QString>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
  using Clock = std::chrono::steady_clock;

  struct Session {
    std::string csrf;
    qint64 deviceRow = 0;  // 0: not signed in
    QString macAddress;
    Clock::time_point seen;
  };
  // A session with its place in the use order of its kind (anonymous or signed in).
  struct StoredSession {
    Session session;
    std::list<std::string>::iterator order;
  };
  using Sessions = std::map<std::string, StoredSession>;

  // Failed sign-ins of one MAC address in the window that began at `start`. A record at
  // kMaxFailures is a lock, which ends with its window.
  struct SignInRecord {
    int count = 0;
    Clock::time_point start;
  };
  using ByStart = std::set<std::pair<Clock::time_point, QString>>;

  enum class Attempt { allowed, locked, full };
  // Checks the address's lock and counts the attempt in one step, before the key is looked at, so
  // parallel posts cannot slip past the limit. A correct key then clears the record.
  Attempt countAttempt(const QString& mac, Clock::time_point now);
  void dropEndedWindows(Clock::time_point now);
  void eraseRecord(const QString& mac);

  Sessions::iterator findSession(const std::string& token, Clock::time_point now);
  void touch(Sessions::iterator it, Clock::time_point now);
  void eraseSession(Sessions::iterator it);
  std::list<std::string>& orderOf(const Session& s) { return s.deviceRow == 0 ? m_anonymous : m_signedIn; }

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
  Sessions m_sessions;
  // Tokens by last use, least recent first. When the table is full the least recently used
  // anonymous session goes first (or any session whose lifetime has ended), a signed-in one only
  // when there is no anonymous one left.
  std::list<std::string> m_anonymous;
  std::list<std::string> m_signedIn;
  std::map<QString, SignInRecord> m_signIns;
  ByStart m_open;    // records below the limit, oldest window first: the ones to drop for room
  ByStart m_locked;  // locks, oldest first; never dropped before their window ends
};
