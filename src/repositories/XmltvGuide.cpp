#include "repositories/XmltvGuide.h"

#include <algorithm>

namespace {

QString nameKey(const QString& name) {
  return name.trimmed().toCaseFolded();
}

}  // namespace

std::shared_ptr<const XmltvGuide> XmltvGuide::build(xmltv::Document document, const QList<ChannelPtr>& channels) {
  auto guide = std::make_shared<XmltvGuide>();
  guide->m_doc = std::move(document);
  auto& programmes = guide->m_doc.programmes;
  std::stable_sort(programmes.begin(), programmes.end(), [](const xmltv::Programme& a, const xmltv::Programme& b) {
    return a.channel != b.channel ? a.channel < b.channel : a.start < b.start;
  });
  const size_t channelCount = guide->m_doc.programmeChannels.size();
  guide->m_firstOf.assign(channelCount + 1, programmes.size());
  for (size_t i = programmes.size(); i-- > 0;) guide->m_firstOf[programmes[i].channel] = i;
  for (size_t c = channelCount; c-- > 0;) {
    guide->m_firstOf[c] = std::min(guide->m_firstOf[c], guide->m_firstOf[c + 1]);
  }
  for (size_t i = 0; i + 1 < programmes.size(); ++i) {
    if (programmes[i].stop == xmltv::kNoTime && programmes[i + 1].channel == programmes[i].channel) {
      programmes[i].stop = programmes[i + 1].start;
    }
  }
  guide->m_doc.squeeze();

  // Guide channels by id (only those with programmes) and by display name; the first one wins.
  QHash<QString, quint32> byId;
  for (size_t c = 0; c < channelCount; ++c) byId.insert(guide->m_doc.programmeChannels[c], quint32(c));
  QHash<QString, quint32> byName;
  for (const xmltv::Channel& channel : guide->m_doc.channels) {
    const auto id = byId.constFind(channel.id);
    if (id == byId.constEnd()) continue;
    for (const QString& name : channel.names) {
      const QString key = nameKey(name);
      if (!key.isEmpty() && !byName.contains(key)) byName.insert(key, id.value());
    }
  }
  for (const ChannelPtr& channel : channels) {
    auto found = channel->tvgId.isEmpty() ? byId.constEnd() : byId.constFind(channel->tvgId);
    if (found == byId.constEnd()) {
      found = byName.constFind(nameKey(channel->title));
      if (found == byName.constEnd()) continue;
    }
    guide->m_matches.insert(channel->id, Match{found.value(), channel->tvgShift});
  }
  return guide;
}

size_t XmltvGuide::firstEndingAfter(quint32 channel, qint64 t) const {
  const auto& programmes = m_doc.programmes;
  const auto begin = programmes.begin() + qsizetype(m_firstOf[channel]);
  const auto end = programmes.begin() + qsizetype(m_firstOf[channel + 1]);
  // Programmes of a channel follow each other; the first one starting after t, and the ones just
  // before it that still run at t.
  auto it = std::upper_bound(begin, end, t, [](qint64 value, const xmltv::Programme& p) { return value < p.start; });
  while (it != begin) {
    // A programme without a stop is the instant of its start.
    const auto& previous = *(it - 1);
    const bool runsAtT = previous.stop == xmltv::kNoTime ? previous.start >= t : previous.stop > t;
    if (!runsAtT) break;
    --it;
  }
  return size_t(it - programmes.begin());
}

ProgramPtr XmltvGuide::record(size_t index, qint32 shift) const {
  const xmltv::Programme& p = m_doc.programmes[index];
  auto program = std::make_shared<ProgramModel>();
  program->id = QString::number(index);
  const std::string_view title = m_doc.text(p.title);
  const std::string_view desc = m_doc.text(p.desc);
  program->title = title.empty()
                       ? QStringLiteral("VW5rbm93bg==")  // "Unknown"
                       : QString::fromLatin1(QByteArray::fromRawData(title.data(), qsizetype(title.size())).toBase64());
  program->description = QString::fromLatin1(QByteArray::fromRawData(desc.data(), qsizetype(desc.size())).toBase64());
  program->startTimestamp = QString::number(p.start + shift);
  program->stopTimestamp = QString::number((p.stop == xmltv::kNoTime ? p.start : p.stop) + shift);
  return program;
}

QList<ProgramPtr> XmltvGuide::programs(const QString& channelId, qint64 from, qint64 until) const {
  QList<ProgramPtr> out;
  const auto match = m_matches.constFind(channelId);
  if (match == m_matches.constEnd()) return out;
  const quint32 channel = match->guideChannel;
  const qint32 shift = match->shift;
  const size_t end = m_firstOf[channel + 1];
  for (size_t i = firstEndingAfter(channel, from - shift); i < end && m_doc.programmes[i].start + shift < until; ++i) {
    out.append(record(i, shift));
  }
  return out;
}

XmltvGuide::NowNext XmltvGuide::currentAndNext(const QString& channelId, qint64 now) const {
  NowNext out;
  const auto match = m_matches.constFind(channelId);
  if (match == m_matches.constEnd()) return out;
  const quint32 channel = match->guideChannel;
  const qint32 shift = match->shift;
  const qint64 t = now - shift;
  const size_t end = m_firstOf[channel + 1];
  size_t i = firstEndingAfter(channel, t);
  for (; i < end; ++i) {
    const xmltv::Programme& p = m_doc.programmes[i];
    const qint64 stop = p.stop == xmltv::kNoTime ? p.start : p.stop;
    if (p.start < t && t < stop) {
      if (!out.current) out.current = record(i, shift);
      continue;
    }
    if (p.start >= t) break;
  }
  if (i < end) out.next = record(i, shift);
  return out;
}
