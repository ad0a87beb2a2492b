#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/panel/PanelCatalog.h"

// The guide of one channel as the player API answers "get_simple_data_table": an object holding
// "epg_listings", the programmes from the archive's days back to the end of tomorrow, with titles and
// descriptions in base64 and times both as epoch seconds and on the panel's wall clock.
class PanelEpgListingsWriter {
 public:
  explicit PanelEpgListingsWriter(const PanelCatalog& catalog) : m_catalog(catalog) {}

  // The listings at epoch second `now`; nothing for an unknown channel.
  std::optional<std::string> listings(std::int64_t channelId, std::int64_t now) const;

 private:
  const PanelCatalog& m_catalog;
};
