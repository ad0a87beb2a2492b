#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "models/ChannelModel.h"
#include "models/ProgramModel.h"
#include "repositories/XmltvReader.h"

// The programme guide of an M3U playlist, read from its XMLTV guides and matched to its channels.
// Immutable once built, so screens on the user-interface thread may read it while a newer one is
// being built on a worker.
//
// Each guide channel's programmes are sorted by start, so "programmes of a channel between t0 and
// t1" and "current and next" are binary searches; records are made only for what is asked.
class XmltvGuide {
 public:
  // Matches every channel of the playlist: its tvg-id equal to a guide channel's id; failing that,
  // its title equal to one of a guide channel's display names, ignoring case and surrounding spaces.
  // A programme without a readable stop ends where the next programme of its channel starts.
  static std::shared_ptr<const XmltvGuide> build(xmltv::Document document, const QList<ChannelPtr>& channels);

  struct NowNext {
    ProgramPtr current;  // on air at `now` (start < now < stop, as for panel guides)
    ProgramPtr next;     // the first programme after the current one, or after now
  };

  // Whether the channel (by its record id) has a guide channel.
  bool hasGuide(const QString& channelId) const { return m_matches.contains(channelId); }
  // Programmes of the channel that overlap [from, until) (epoch seconds), in order of start, with its
  // tvg-shift applied. Records in the form panel guides give: title and description base64 text,
  // times as decimal epoch seconds, no archive.
  QList<ProgramPtr> programs(const QString& channelId, qint64 from, qint64 until) const;
  NowNext currentAndNext(const QString& channelId, qint64 now) const;

  qsizetype matchedChannels() const { return m_matches.size(); }
  qsizetype programmeCount() const { return qsizetype(m_doc.programmes.size()); }

 private:
  struct Match {
    quint32 guideChannel;
    qint32 shift;
  };
  ProgramPtr record(size_t index, qint32 shift) const;
  // First programme of the guide channel still running at `t` or starting after it.
  size_t firstEndingAfter(quint32 channel, qint64 t) const;

  xmltv::Document m_doc;            // programmes sorted by (channel, start)
  std::vector<size_t> m_firstOf;    // per guide channel: its first programme; one more at the end
  QHash<QString, Match> m_matches;  // channel record id -> guide channel
};
