#pragma once

#include <QString>

// User-agent texts. USER_AGENT is what the media player sends with stream requests; playlist
// selection points it at the playlist's own "user-agent" value when one is stored.
struct AppConstants {
  static const QString USER_AGENT_DEFAULT;
  static QString USER_AGENT;
};
