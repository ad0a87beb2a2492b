/*
 * Writes the whole catalogue as M3U text in one pass over the channels, then the movies, then the
 * episodes of each series. All three loops go through the local `entry`, which appends to one
 * shared string, so header and entries come out in call order. The account is placed in every
 * stream address, so a playlist fits only the account it was made for.
 */
#include "server/panel/PanelM3uWriter.h"

#include <QUrl>
#include <algorithm>

#include "server/panel/PanelText.h"

using paneltext::twoDigits;

std::string PanelM3uWriter::playlist(const std::string& username, const std::string& password,
                                     bool withAttributes) const {
  const std::string& base = m_catalog.settings().publicUrl;
  const std::string account = "/" + username + "/" + password + "/";
  std::string out;
  // Only a size guess for channels and movies, about 220 bytes an entry; episodes are left out,
  // and the string grows if the guess is short.
  out.reserve(64 + (m_catalog.channels().size() + m_catalog.movies().size()) * 220);
  out += "#EXTM3U";
  if (withAttributes) {
    // The extended form names the panel's XMLTV guide for the same account.
    const auto query = [](const std::string& text) {
      // Escapes the separators of a query: a username `a&b` becomes `a%26b` and does not start a
      // new parameter.
      return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
    };
    out += " url-tvg=\"" + base + "/xmltv.php?username=" + query(username) + "&password=" + query(password) + "\"";
  }
  out += "\n";
  auto entry = [&](const std::string& name, const std::string& logo, const std::string& group, const std::string& url,
                   const std::string& tvgId = std::string()) {
    out += "#EXTINF:-1";
    if (withAttributes) {
      out += " tvg-name=\"" + name + "\"";
      if (!tvgId.empty()) out += " tvg-id=\"" + tvgId + "\"";
      out += " tvg-logo=\"" + logo + "\" group-title=\"" + group + "\"";
    }
    out += "," + name + "\n" + url + "\n";
  };
  auto attribute = [](std::string text) {  // a double quote would end the attribute early
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
  };
  for (const PanelCatalog::Channel& c : m_catalog.channels()) {
    entry(attribute(c.name), m_catalog.pictureUrl(PictureKind::logo, c.id),
          m_catalog.liveCategoryNames()[static_cast<std::size_t>(c.category)],
          base + "/live" + account + std::to_string(c.id) + ".ts", "nv" + std::to_string(c.id));
  }
  for (const PanelCatalog::Movie& m : m_catalog.movies()) {
    entry(attribute(m.name), m_catalog.pictureUrl(PictureKind::poster, m.id),
          m_catalog.vodCategoryNames()[static_cast<std::size_t>(m.category)],
          base + "/movie" + account + std::to_string(m.id) + "." + m.extension);
  }
  for (const PanelCatalog::Series& s : m_catalog.allSeries()) {
    // Episode ids run on across seasons without a gap: with firstEpisodeId 100 and seasons of 3
    // and 2 episodes, the first season takes 100 to 102 and the second starts at 103.
    std::int64_t episodeId = s.firstEpisodeId;
    for (std::size_t n = 0; n < s.episodesPerSeason.size(); ++n) {
      for (int e = 1; e <= s.episodesPerSeason[n]; ++e, ++episodeId) {
        entry(attribute(s.name) + " S" + twoDigits(static_cast<int>(n) + 1) + " E" + twoDigits(e),
              m_catalog.pictureUrl(PictureKind::still, episodeId),
              m_catalog.seriesCategoryNames()[static_cast<std::size_t>(s.category)],
              base + "/series" + account + std::to_string(episodeId) + "." + s.extension);
      }
    }
  }
  return out;
}
