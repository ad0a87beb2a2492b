#pragma once

#include <QString>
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
};
