#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "models/ProgramModel.h"
#include "platform/json/JsonValue.h"
#include "shared/utils/ContentsType.h"

class ContentRepository;

// The programme guide of one live channel as the panel's "get_simple_data_table" gives it.
struct GuideResult {
  // In the panel's order; absent when the answer has no (readable) "epg_listings".
  std::optional<QList<ProgramPtr>> programs;
  // The entry on air at `now`: the first whose start < now < stop. Null when none is.
  ProgramPtr currentProgram;

  bool isEmpty() const { return !programs && !currentProgram; }
};

namespace guide {

// Builds the guide from a panel answer. `now` is the device clock in epoch seconds, `panelTimeOffset`
// the offset measured at login; "start" and "end" are read as the panel's wall clock (PanelClock.h)
// and stored, plus the offset, as "start_timestamp" and "stop_timestamp". With `isOnlyReply` only
// entries with a recording are listed, but every readable entry may be the current one.
//
// A listing that cannot be read (not an object, times missing or unreadable, no text "description")
// is left out and the others are kept; an answer that is not a JSON object, or whose "epg_listings"
// is missing, null or not a list, gives the empty result. Pure: may run on any thread.
GuideResult parseAnswer(const QByteArray& body, qint64 now, qint64 panelTimeOffset, bool isOnlyReply);

}  // namespace guide

// What a detail pane shows of a movie or series detail answer (its "info" object). Every value is
// empty when the answer has no "info" object.
struct DetailSummary {
  QString description;   // "description", else "plot"
  QString releaseYear;   // "releasedate" (movie) or "releaseDate" (series) before the first "-"
  QString duration;      // "H" "hr " "M" "min" from "H:M[:S]"; empty when it does not read so
  QString countryCount;  // comma-separated parts of "country", "1" when missing
  QString rating;        // text form of "rating"
  QString genre;
  QString videoCodec;  // "video" "codec_name"

  static DetailSummary fromDetails(const json::Object& answer, ContentsType type);
};

// Loads the guide of the channel the user is on. Zapping asks for one guide after another; only the
// answer for the last request counts, earlier ones are dropped when they arrive (the HTTP client
// cannot cancel them). Each request takes a generation number and its answer is given only when no
// later request (or invalidate()) came in the meantime.
class GuideLoader : public QObject {
  Q_OBJECT

 public:
  explicit GuideLoader(ContentRepository& contents, QObject* parent = nullptr);

  // The guide of `channelId`; nothing when a later request superseded this one, or the loader is gone.
  QCoro::Task<std::optional<GuideResult>> load(QString channelId, bool isOnlyReply = false);
  // Drops the answers of every request made so far (the user moved to a channel without a guide).
  void invalidate() { ++m_generation; }
  quint64 generation() const { return m_generation; }

 private:
  ContentRepository& m_contents;
  quint64 m_generation = 0;
};
