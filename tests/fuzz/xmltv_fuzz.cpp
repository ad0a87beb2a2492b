// libFuzzer target for the XMLTV reader: any bytes (plain or gzip) must read without a crash or a
// runaway, and what comes out must keep the reader's and the guide's own promises.
#include <cstdint>
#include <cstdlib>

#include "repositories/XmltvGuide.h"
#include "repositories/XmltvReader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  xmltv::ReadOptions options;
  options.maxXmlBytes = 8 * 1024 * 1024;  // a small gzip input must not inflate without limit
  xmltv::Document doc;
  xmltv::readBytes(bytes, doc, options);

  for (const xmltv::Programme& p : doc.programmes) {
    check(p.channel < doc.programmeChannels.size());
    check(size_t(p.title.offset) + p.title.length <= doc.textBytes());
    check(size_t(p.desc.offset) + p.desc.length <= doc.textBytes());
    check(p.start != xmltv::kNoTime);
  }
  // The time parser on the raw text.
  (void)xmltv::parseTime(QString::fromUtf8(bytes.left(64)));

  // Match a few channels by id and by name, then ask what a screen asks.
  QList<ChannelPtr> channels;
  for (size_t i = 0; i < doc.programmeChannels.size() && i < 4; ++i) {
    auto channel = std::make_shared<ChannelModel>();
    channel->id = QString::number(i);
    channel->tvgId = doc.programmeChannels[i];
    channel->tvgShift = qint32(i) * 3600 - 3600;
    channels.append(channel);
  }
  if (!doc.channels.empty() && !doc.channels.front().names.isEmpty()) {
    auto channel = std::make_shared<ChannelModel>();
    channel->id = QStringLiteral("by-name");
    channel->title = doc.channels.front().names.front();
    channels.append(channel);
  }
  qint64 probe = doc.programmes.empty() ? 0 : doc.programmes.front().start;
  const auto guide = XmltvGuide::build(std::move(doc), channels);
  for (const ChannelPtr& channel : channels) {
    const auto list = guide->programs(channel->id, probe - 86400, probe + 86400);
    for (qsizetype i = 1; i < list.size(); ++i) {
      check(list[i - 1]->startTimestamp.toLongLong() <= list[i]->startTimestamp.toLongLong());
    }
    const auto nowNext = guide->currentAndNext(channel->id, probe + 1);
    if (nowNext.current) {
      check(nowNext.current->startTimestamp.toLongLong() < probe + 1);
      check(probe + 1 < nowNext.current->stopTimestamp.toLongLong());
    }
  }
  return 0;
}
