/*
 * Builds the whole guide as one string: first the channel elements, then the programmes channel by
 * channel. Both passes make the channel id from "nv" and the channel's number, and the two must
 * stay alike because programmes refer to channels by that id.
 */
#include "server/panel/PanelXmltvWriter.h"

#include <QDateTime>
#include <cstdlib>

#include "server/panel/PanelText.h"

using paneltext::twoDigits;

namespace {

// Each input character is looked at once, so the ampersands added here are not escaped again:
// "A&B" becomes "A&amp;B". Apostrophes pass unchanged, so attributes filled from this need double
// quotes.
std::string xmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string PanelXmltvWriter::guide(std::int64_t now) const {
  // The sign comes from the whole offset and the digits from its absolute value: -210 gives "
  // -0330", 330 gives " +0530".
  const int offset = m_catalog.settings().utcOffsetMinutes;
  // Times in the panel's own zone with its offset, as panels write them.
  const std::string zone =
      std::string(offset < 0 ? " -" : " +") + twoDigits(std::abs(offset) / 60) + twoDigits(std::abs(offset) % 60);
  auto time = [&](std::int64_t epoch) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(epoch + offset * 60LL, Qt::UTC);
    return t.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + zone;
  };
  const std::int64_t today = m_catalog.panelDay(now);
  const std::vector<PanelCatalog::Channel>& channels = m_catalog.channels();
  std::string out;
  // Only an estimate to limit regrowth, 64000 bytes a channel plus 4096; a longer guide still
  // fits.
  out.reserve(channels.size() * 10 * 32 * 200 + 4096);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"norvane-panel\">\n";
  for (const PanelCatalog::Channel& c : channels) {
    out += "  <channel id=\"nv" + std::to_string(c.id) + "\">\n    <display-name>" + xmlEscape(c.name) +
           "</display-name>\n    <icon src=\"" + xmlEscape(m_catalog.pictureUrl(PictureKind::logo, c.id)) +
           "\"/>\n  </channel>\n";
  }
  // From the archive's days back to a week ahead.
  for (const PanelCatalog::Channel& c : channels) {
    const std::string channel = "nv" + std::to_string(c.id);
    m_catalog.forEachProgramme(c, today - PanelCatalog::kArchiveDays, today + 7, [&](const PanelCatalog::Programme& e) {
      out += "  <programme start=\"" + time(e.start) + "\" stop=\"" + time(e.end) + "\" channel=\"" + channel +
             "\">\n    <title lang=\"en\">" + xmlEscape(e.title) + "</title>\n    <desc lang=\"en\">" +
             xmlEscape(e.description) + "</desc>\n  </programme>\n";
    });
  }
  out += "</tv>\n";
  return out;
}
