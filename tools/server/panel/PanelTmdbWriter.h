#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/panel/PanelCatalog.h"

// The TMDB-shaped JSON answers: the cast of a movie (by its "tmdb" id) and the movie credits of a
// person. Picture paths are relative, as TMDB gives them: the panel serves them under /t/p/<size>/.
class PanelTmdbWriter {
 public:
  explicit PanelTmdbWriter(const PanelCatalog& catalog) : m_catalog(catalog) {}

  // Nothing for an unknown id.
  std::optional<std::string> movieCredits(std::int64_t tmdbId) const;
  std::optional<std::string> personCredits(std::int64_t personId) const;

 private:
  const PanelCatalog& m_catalog;
};
