/*
 * Builds one channel's guide as JSON: it looks the channel up, walks the programmes of a window of
 * panel days around `now`, and writes one object for each through a single writer.
 */
#include "server/panel/PanelEpgListingsWriter.h"

#include <QByteArray>

#include "server/common/JsonWriter.h"
#include "server/panel/PanelText.h"

namespace {

// fromRawData does not copy, so `text` must stay alive until toBase64 has run, which it does
// within this one expression.
std::string base64(const std::string& text) {
  return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())).toBase64().toStdString();
}

}  // namespace

std::optional<std::string> PanelEpgListingsWriter::listings(std::int64_t channelId, std::int64_t now) const {
  const PanelCatalog::Channel* c = m_catalog.channel(channelId);
  if (!c) return std::nullopt;
  const int offset = m_catalog.settings().utcOffsetMinutes;
  const std::int64_t today = m_catalog.panelDay(now);
  JsonWriter w;
  w.beginObject().key("epg_listings").beginArray();
  m_catalog.forEachProgramme(*c, today - PanelCatalog::kArchiveDays, today + 1, [&](const PanelCatalog::Programme& e) {
    // The end is exclusive: for a programme from 1000 to 2000, `now` = 2000 gives now_playing 0
    // and, if the channel keeps an archive, has_archive 1.
    const bool playing = e.start <= now && now < e.end;
    w.beginObject()
        .field("id", std::to_string(e.id))
        .field("epg_id", std::to_string(channelId))
        .field("title", base64(e.title))
        .field("lang", "en")
        .field("start", paneltext::wallClock(e.start, offset))
        .field("end", paneltext::wallClock(e.end, offset))
        .field("description", base64(e.description))
        .field("channel_id", "nv" + std::to_string(channelId))
        .field("start_timestamp", std::to_string(e.start))
        .field("stop_timestamp", std::to_string(e.end))
        .field("now_playing", playing ? 1 : 0)
        .field("has_archive", c->archive && e.end <= now ? 1 : 0)
        .endObject();
  });
  w.endArray().endObject();
  return w.take();
}
