#pragma once

#include <cstdint>
#include <string>

#include "server/panel/PanelCatalog.h"

// The programme guide of every channel as an XMLTV document (xmltv.php), from the archive's days back
// to a week ahead: the same programmes as the player API's listings where both reach. Channel ids are
// the channels' "epg_channel_id"; times are on the panel's wall clock with its offset.
class PanelXmltvWriter {
 public:
  explicit PanelXmltvWriter(const PanelCatalog& catalog) : m_catalog(catalog) {}

  // The guide at epoch second `now`: it changes only when the panel's calendar day does.
  std::string guide(std::int64_t now) const;

 private:
  const PanelCatalog& m_catalog;
};
