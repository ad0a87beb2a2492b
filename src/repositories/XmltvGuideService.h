#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "models/ChannelModel.h"
#include "platform/http/HttpClient.h"
#include "repositories/XmltvGuide.h"
#include "shared/utils/AnswerLimits.h"

class StorageRepository;

// Loads the XMLTV guide of the selected M3U playlist and holds it for the screens.
//
// The guides named by the playlist header are downloaded with the playlist's user agent into files
// of the playlist's own (beside its store, "<store>.xmltv/"), and downloaded again when they are
// older than the catalogue refresh period ("content-update-period" days) or the header names other
// addresses. Reading and matching run on a worker thread; only the window the screens can show is
// kept: programmes from `kPastDays` ago (what catch-up can show) to `kAheadDays` ahead.
//
// A screen asks `guide()` for the programmes of a channel between two times or for its current and
// next programme; `guideChanged` tells it a new guide is in place. Loads overlap safely: the latest
// one wins and older answers are dropped.
class XmltvGuideService : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPastDays = 7;
  static constexpr int kAheadDays = 7;

  explicit XmltvGuideService(StorageRepository& storage, QObject* parent = nullptr);
  ~XmltvGuideService() override;

  // Loads the guide for the playlist selected in `storage`, matched to `channels`. Gives the new
  // guide (also kept as guide()), or nothing when the playlist names no guide, none could be had, or
  // a later load superseded this one.
  QCoro::Task<std::shared_ptr<const XmltvGuide>> load(QStringList urls, QList<ChannelPtr> channels);

  // The guide in force; nothing before the first load finished.
  std::shared_ptr<const XmltvGuide> guide() const { return m_guide; }
  // Forgets the guide in force (another playlist was selected).
  void clear();

  // The error text of the last read or download that went wrong (empty when all went well).
  const QString& lastError() const { return m_lastError; }

  // A guide download longer than this is abandoned with an error: a wrong address (a video stream,
  // an endless answer) must not fill the disk. Tests set a small one.
  static constexpr qint64 kDefaultDownloadLimit = AnswerLimits::kXmltvGuide;
  void setDownloadLimit(qint64 bytes) { m_downloadLimit = bytes; }

  // The clock for the refresh decision and the kept window (local time); tests set a fixed one.
  void setClock(std::function<QDateTime()> now);

 signals:
  void guideChanged();

 private:
  QString cacheFolder() const;

  StorageRepository& m_storage;
  HttpClient m_http;
  std::function<QDateTime()> m_now;
  std::shared_ptr<const XmltvGuide> m_guide;
  quint64 m_generation = 0;
  QString m_lastError;
  qint64 m_downloadLimit = kDefaultDownloadLimit;
};
