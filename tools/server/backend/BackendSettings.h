#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

struct BackendSettings {
  QString dataFolder;     // holds the database file
  QString latestVersion;  // announced to players as "windows"."version"
  QString installerLink;  // announced as "windows"."link"
  QString tmdbKey;        // sent as "tmdbKey" only when set
  // The demo playlist (id 0, read-only for the device) given to every device created while it is set.
  QString demoPlaylistName = QStringLiteral("Demo");
  QString demoPlaylistUrl;
  // Ordinary playlists (editable, deletable) that every new device starts with: name and address.
  std::vector<std::pair<QString, QString>> starterPlaylists;
  std::size_t maxBodyBytes = 64 * 1024;
  // Bounds of the management page's memory: open sessions, and MAC addresses with recent failed
  // sign-ins (tests make them small).
  std::size_t maxSessions = 20000;
  std::size_t maxSignInRecords = 20000;
  // Device API requests served per client address within requestWindow: authentications (each may
  // create a device and hands out its key) and PIN updates (each names a device to change). A player
  // authenticates once a start, three times in a row when the backend fails it; a household behind
  // one address stays far below these.
  int authenticationsPerWindow = 60;
  int pinUpdatesPerWindow = 20;
  std::chrono::seconds requestWindow{15 * 60};
  std::size_t maxClientRecords = 20000;
};
