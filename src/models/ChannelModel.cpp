/*
 * Builds a live channel from the panel's map; the programme and guide-shift fields are not read
 * here and keep their defaults.
 */
#include "models/ChannelModel.h"

#include "models/RecordReader.h"
#include "models/RecordRules.h"

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<ChannelModel>();
  record->id = r.textForm(QLatin1StringView("stream_id"));
  record->title = records::channelTitle(r.textForm(QLatin1StringView("name"), records::unknown()));
  record->icon = r.text(QLatin1StringView("stream_icon"), QString());
  // "ts" stands in only for a missing or null value; an empty text is kept as it is.
  record->containerExtension = r.text(QLatin1StringView("container_extension"), QStringLiteral("ts"));
  // Handed over as the raw value, null when the key is absent, so archiveFlag() alone decides what
  // counts as archived.
  record->tvArchived = records::archiveFlag(r.value(QLatin1StringView("tv_archive")));
  record->categoryId = r.textForm(QLatin1StringView("category_id"), QString());
  record->m3uUrl = r.text(QLatin1StringView("m3u_url"), QString());
  record->liked = r.flag(QLatin1StringView("liked"));
  record->watched = r.flag(QLatin1StringView("watched"));
  // Nothing is stored, yet a stream_type that is a number, for example, still rejects the whole
  // channel.
  r.checkText(QLatin1StringView("stream_type"));
  if (r.failed()) return nullptr;
  return record;
}
