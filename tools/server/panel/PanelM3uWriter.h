#pragma once

#include <string>

#include "server/panel/PanelCatalog.h"

// The catalogue as an M3U playlist (get.php): every channel, movie and episode, each with a stream
// address that carries the account asking for it.
class PanelM3uWriter {
 public:
  explicit PanelM3uWriter(const PanelCatalog& catalog) : m_catalog(catalog) {}

  // `withAttributes` selects the extended form (tvg-name, tvg-id for channels, tvg-logo, group-title,
  // and the guide address "url-tvg" in the header).
  std::string playlist(const std::string& username, const std::string& password, bool withAttributes) const;

 private:
  const PanelCatalog& m_catalog;
};
