#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/panel/PanelCatalog.h"

// The JSON answers of the panel's player API (player_api.php): the login answer, the category and
// stream lists and the details of a movie or a series. The big lists are written once, when the writer
// is made, and kept as bytes that every request shares.
class PanelApiWriter {
 public:
  explicit PanelApiWriter(const PanelCatalog& catalog);

  // The login answer for an accepted account, at epoch second `now`.
  std::string loginAnswer(const std::string& username, const std::string& password, std::int64_t now) const;

  const std::string& liveCategories() const { return m_liveCategories; }
  const std::string& vodCategories() const { return m_vodCategories; }
  const std::string& seriesCategories() const { return m_seriesCategories; }
  const std::string& liveStreams() const { return m_liveStreams; }
  const std::string& vodStreams() const { return m_vodStreams; }
  const std::string& seriesList() const { return m_seriesList; }

  // Nothing for an unknown id.
  std::optional<std::string> vodInfo(std::int64_t id) const;
  std::optional<std::string> seriesInfo(std::int64_t id) const;

  // The ids the API gives the categories: each kind numbers its own from here, in catalogue order.
  static constexpr int kFirstLiveCategoryId = 1;
  static constexpr int kFirstVodCategoryId = 101;
  static constexpr int kFirstSeriesCategoryId = 201;

 private:
  void writeLists();

  const PanelCatalog& m_catalog;
  std::string m_liveCategories, m_vodCategories, m_seriesCategories;
  std::string m_liveStreams, m_vodStreams, m_seriesList;
};
