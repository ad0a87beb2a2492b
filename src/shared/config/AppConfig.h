#pragma once

#include <QString>

// Reads the settings that name outside web services.
class AppConfig {
 public:
  // The base "scheme://host[:port]" of an outside web service (TMDB, the trailer pages) from a
  // setting that names a host ("api.themoviedb.org") or a base address ("http://127.0.0.1:8471").
  // Such services are reached over HTTPS; plain HTTP is kept only for a loopback host (a local test
  // or demo server), any other "http" becomes "https". A path, query, fragment or user part of the
  // setting is dropped. `fallback` when the setting is empty or names no usable host.
  static QString serviceBase(const QString& setting, const QString& fallback);

  AppConfig() = delete;
};
