#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QSignalSpy>

#include "CatalogFixture.h"
#include "Gzip.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/XmltvGuideService.h"
#include "shared/utils/AppConstants.h"

using testutil::await;
using testutil::TestServer;

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 12, 15), QTime(20, 30), Qt::UTC).toLocalTime();

using testutil::gzip;

// One programme on air at kNow on channel `id`, titled `title`; one far outside the kept window.
QByteArray guide(const char* id, const char* title) {
  return "<tv><programme channel=\"" + QByteArray(id) +
         "\" start=\"20261215200000 +0000\" stop=\"20261215210000 +0000\">"
         "<title>" +
         title +
         "</title></programme>"
         "<programme channel=\"" +
         QByteArray(id) +
         "\" start=\"20260101000000\" stop=\"20260101010000\">"
         "<title>Long ago</title></programme></tv>";
}

ChannelPtr channel(const QString& id, const QString& tvgId) {
  auto c = std::make_shared<ChannelModel>();
  c->id = id;
  c->title = QStringLiteral("Channel ") + id;
  c->tvgId = tvgId;
  return c;
}

QString currentTitle(const std::shared_ptr<const XmltvGuide>& guide, const QString& channelId) {
  if (!guide) return QStringLiteral("<no guide>");
  const auto nowNext = guide->currentAndNext(channelId, kNow.toSecsSinceEpoch());
  return nowNext.current ? QString::fromUtf8(QByteArray::fromBase64(nowNext.current->title.toLatin1()))
                         : QStringLiteral("<none>");
}

class XmltvGuideServiceTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    m_savedAgent = AppConstants::USER_AGENT;
    AppConstants::USER_AGENT = QStringLiteral("Playlist Agent/2.1");
    server.serve("/a.xml", guide("a", "Alpha News"), "application/xml");
    server.serve("/b.xml.gz", gzip(guide("b", "Bravo Film")), "application/octet-stream");
    service = std::make_unique<XmltvGuideService>(*storage);
    service->setClock([this] { return now; });
  }
  void TearDown() override {
    service.reset();
    AppConstants::USER_AGENT = m_savedAgent;
    CatalogStoreTest::TearDown();
  }

  QStringList urls(std::initializer_list<const char*> paths) const {
    QStringList out;
    for (const char* p : paths) out << server.baseUrl() + QLatin1String(p);
    return out;
  }

  TestServer server;
  std::unique_ptr<XmltvGuideService> service;
  QList<ChannelPtr> channels = {channel("0", "a"), channel("1", "b")};
  QDateTime now = kNow;

 private:
  QString m_savedAgent;
};

}  // namespace

TEST_F(XmltvGuideServiceTest, DownloadsEveryGuideWithThePlaylistsAgentAndMatches) {
  QSignalSpy changed(service.get(), &XmltvGuideService::guideChanged);
  const auto guide = await(service->load(urls({"/a.xml", "/b.xml.gz"}), channels));
  ASSERT_TRUE(guide);
  EXPECT_EQ(service->guide(), guide);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(currentTitle(guide, "0"), "Alpha News");
  EXPECT_EQ(currentTitle(guide, "1"), "Bravo Film");  // the gzip guide, recognised by its bytes
  // Only the window is kept: the programme of January is gone.
  EXPECT_EQ(guide->programmeCount(), 2);
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2);
  for (const auto& r : seen) EXPECT_EQ(r.header("User-Agent"), "Playlist Agent/2.1");
  EXPECT_TRUE(service->lastError().isEmpty());
}

TEST_F(XmltvGuideServiceTest, CachedPerPlaylistAndRefreshedWithTheRefreshPeriod) {
  storage->saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("2"));
  ASSERT_TRUE(await(service->load(urls({"/a.xml"}), channels)));
  EXPECT_EQ(server.requestCount(), 1);

  // A day later: from the cache, even with the server gone wrong.
  server.serve("/a.xml", guide("a", "Changed"), "application/xml");
  now = kNow.addDays(1);
  EXPECT_EQ(currentTitle(await(service->load(urls({"/a.xml"}), channels)), "0"), "Alpha News");
  EXPECT_EQ(server.requestCount(), 1);

  // Two days later the guide is downloaded again.
  now = kNow.addDays(2);
  await(service->load(urls({"/a.xml"}), channels));
  EXPECT_EQ(server.requestCount(), 2);

  // Another address in the header means another download, whatever the age.
  await(service->load(urls({"/a.xml", "/b.xml.gz"}), channels));
  EXPECT_EQ(server.requestCount(), 4);

  // Another playlist has a cache of its own.
  ASSERT_TRUE(await(storage->initDataStroage(QStringLiteral("43"))));
  await(service->load(urls({"/a.xml"}), channels));
  EXPECT_EQ(server.requestCount(), 5);
}

TEST_F(XmltvGuideServiceTest, AFailedRefreshKeepsTheLastGuide) {
  ASSERT_TRUE(await(service->load(urls({"/a.xml"}), channels)));
  now = kNow.addDays(3);
  server.failWith(500, "/a.xml");
  const auto guide = await(service->load(urls({"/a.xml"}), channels));
  EXPECT_EQ(server.requestCount(), 2);
  EXPECT_EQ(currentTitle(guide, "0"), "Alpha News");
  EXPECT_TRUE(service->lastError().contains(QLatin1String("cannot download"))) << service->lastError().toStdString();

  // Without any earlier download there is no guide; a playlist without addresses has none either.
  ASSERT_TRUE(await(storage->initDataStroage(QStringLiteral("44"))));
  EXPECT_FALSE(await(service->load(urls({"/a.xml"}), channels)));
  EXPECT_FALSE(await(service->load({}, channels)));
  EXPECT_FALSE(service->guide());
}

TEST_F(XmltvGuideServiceTest, ABrokenGuideGivesWhatCameBeforeTheFault) {
  server.serve("/cut.xml", guide("a", "Alpha News").left(150), "application/xml");
  const auto guide = await(service->load(urls({"/cut.xml"}), channels));
  ASSERT_TRUE(guide);
  EXPECT_EQ(currentTitle(guide, "0"), "Alpha News");
  EXPECT_TRUE(service->lastError().contains(QLatin1String("ends early"))) << service->lastError().toStdString();
}

TEST_F(XmltvGuideServiceTest, TheLatestLoadWins) {
  // The first load's download is held; a second load (another playlist's guide) overtakes it.
  server.stallFor(std::chrono::milliseconds(600), "/a.xml", 1);
  auto first = service->load(urls({"/a.xml"}), channels);
  ASSERT_TRUE(await(storage->initDataStroage(QStringLiteral("45"))));
  const auto second = await(service->load(urls({"/b.xml.gz"}), channels));
  const auto late = await(std::move(first));
  EXPECT_FALSE(late);
  EXPECT_EQ(service->guide(), second);
  EXPECT_EQ(currentTitle(service->guide(), "1"), "Bravo Film");
}

// A guide address that answers far more than any guide (a video stream, an endless answer) is cut
// off at the limit with a clear error; the file of the last good download stays in use.
TEST_F(XmltvGuideServiceTest, ADownloadPastTheLimitIsAbandonedWithAClearError) {
  ASSERT_TRUE(await(service->load(urls({"/a.xml"}), channels)));
  const QByteArray big = guide("a", "Too Big") + QByteArray(64 * 1024, ' ');
  server.serve("/a.xml", big, "application/xml");
  service->setDownloadLimit(16 * 1024);
  now = kNow.addDays(3);
  const auto kept = await(service->load(urls({"/a.xml"}), channels));
  EXPECT_TRUE(service->lastError().contains(QLatin1String("larger than 16384 bytes")))
      << service->lastError().toStdString();
  EXPECT_EQ(currentTitle(kept, "0"), "Alpha News") << "the last good guide is still read";
  const QStringList leftovers =
      QDir(QDir(storage->dataStore()->folder()).filePath(storage->dataStore()->name() + QStringLiteral(".xmltv")))
          .entryList({QStringLiteral("*.part")}, QDir::Files, QDir::NoSort);
  EXPECT_TRUE(leftovers.isEmpty());

  // Within the limit the same answer is read.
  service->setDownloadLimit(big.size());
  now = kNow.addDays(6);
  EXPECT_EQ(currentTitle(await(service->load(urls({"/a.xml"}), channels)), "0"), "Too Big");
}
