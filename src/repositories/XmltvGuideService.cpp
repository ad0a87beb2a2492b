#include "repositories/XmltvGuideService.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

#include "platform/kvstore/KvStore.h"
#include "repositories/StorageRepository.h"
#include "shared/utils/AppConstants.h"

namespace {

constexpr auto kTimeout = std::chrono::seconds(180);
const QString kUrlsKey = QStringLiteral("saved-xmltv-urls");
const QString kDateKey = QStringLiteral("saved-xmltv-date");
const QString kUpdatePeriodKey = QStringLiteral("content-update-period");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH");

using GuidePtr = std::shared_ptr<const XmltvGuide>;

QString guideFile(const QString& folder, qsizetype index) {
  return folder + QStringLiteral("/guide-%1").arg(index);
}

struct Built {
  std::shared_ptr<const XmltvGuide> guide;
  QString error;
};

Built readAndMatch(const QStringList& files, const QList<ChannelPtr>& channels, xmltv::ReadOptions options) {
  Built out;
  xmltv::Document document;
  for (const QString& file : files) {
    const QString error = xmltv::readFile(file, document, options);
    // What was read before a fault is kept: a guide cut short still has its first days.
    if (!error.isEmpty() && out.error.isEmpty()) out.error = error;
  }
  out.guide = XmltvGuide::build(std::move(document), channels);
  return out;
}

}  // namespace

XmltvGuideService::XmltvGuideService(StorageRepository& storage, QObject* parent)
    : QObject(parent),
      m_storage(storage),
      m_http(HttpTimeouts::uniform(kTimeout)),
      m_now([] { return QDateTime::currentDateTime(); }) {}

XmltvGuideService::~XmltvGuideService() = default;

void XmltvGuideService::setClock(std::function<QDateTime()> now) {
  m_now = std::move(now);
}

void XmltvGuideService::clear() {
  ++m_generation;
  if (!m_guide) return;
  m_guide.reset();
  emit guideChanged();
}

QString XmltvGuideService::cacheFolder() const {
  const auto store = m_storage.dataStore();
  if (!store) return QString();
  return QDir(store->folder()).filePath(store->name() + QStringLiteral(".xmltv"));
}

QCoro::Task<std::shared_ptr<const XmltvGuide>> XmltvGuideService::load(QStringList urls, QList<ChannelPtr> channels) {
  const quint64 generation = ++m_generation;
  QPointer<XmltvGuideService> self(this);
  const QString folder = cacheFolder();
  if (urls.isEmpty() || folder.isEmpty()) {
    if (m_guide) {
      m_guide.reset();
      emit guideChanged();
    }
    co_return GuidePtr();
  }
  QDir().mkpath(folder);
  m_lastError.clear();

  // The refresh decision, as for the catalogue: whole hours since the last download against the
  // period in days; other addresses or a missing file also mean a new download.
  const QDateTime now = m_now();
  bool ok = false;
  int period = m_storage.getCoreData(kUpdatePeriodKey).toInt(&ok);
  if (!ok) period = 1;
  const QString joined = urls.join(QLatin1Char('\n'));
  const QDateTime stamp = QDateTime::fromString(m_storage.getStringData(kDateKey), kDateFormat);
  bool stale = m_storage.getStringData(kUrlsKey) != joined || !stamp.isValid() ||
               stamp.secsTo(now) / 3600 >= qint64(period) * 24;
  for (qsizetype i = 0; i < urls.size() && !stale; ++i) stale = !QFile::exists(guideFile(folder, i));

  if (stale) {
    const HttpClient::Headers headers = {{QByteArrayLiteral("User-Agent"), AppConstants::USER_AGENT.toUtf8()}};
    bool any = false;
    for (qsizetype i = 0; i < urls.size(); ++i) {
      const QString part = guideFile(folder, i) + QStringLiteral(".part");
      const HttpResponse response = co_await m_http.download(QUrl(urls[i]), part, m_downloadLimit, headers);
      if (!self || generation != m_generation) co_return GuidePtr();
      if (!response.succeeded()) {
        m_lastError = response.failure == HttpFailure::tooLarge
                          ? QStringLiteral("guide %1 is larger than %2 bytes; it was not downloaded")
                                .arg(urls[i])
                                .arg(m_downloadLimit)
                          : QStringLiteral("cannot download %1: %2").arg(urls[i], response.errorText);
        QFile::remove(part);
        continue;
      }
      QFile::remove(guideFile(folder, i));
      if (!QFile::rename(part, guideFile(folder, i))) continue;
      any = true;
    }
    if (any) {
      m_storage.saveStringData(kUrlsKey, joined);
      m_storage.saveStringData(kDateKey, now.toString(kDateFormat));
    }
    // When every download failed the files of the last download (if any) are still read: an old
    // guide is better than none.
  }

  QStringList files;
  for (qsizetype i = 0; i < urls.size(); ++i) {
    if (QFile::exists(guideFile(folder, i))) files.append(guideFile(folder, i));
  }
  if (files.isEmpty()) co_return GuidePtr();

  xmltv::ReadOptions options;
  const qint64 nowSeconds = now.toSecsSinceEpoch();
  // A day more on each side: a channel's tvg-shift may move its times by up to a day.
  options.keepFrom = nowSeconds - qint64(kPastDays + 1) * 86400;
  options.keepUntil = nowSeconds + qint64(kAheadDays + 1) * 86400;
  // Made apart from the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
  auto job = QtConcurrent::run([files, channels, options] { return readAndMatch(files, channels, options); });
  Built built = co_await job;
  if (!self || generation != m_generation) co_return GuidePtr();
  if (!built.error.isEmpty()) m_lastError = built.error;
  m_guide = std::move(built.guide);
  emit guideChanged();
  // A copy: QCoro moves from what co_return names, and the member must stay.
  co_return GuidePtr(m_guide);
}
