// The demo panel's XMLTV guide: who may fetch it, gzip when the client accepts it, the same
// programmes as the panel's own guide action, and the M3U export naming it so that an M3U playlist
// of the panel gets its guide through the player's guide service.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QUrlQuery>

#include "CatalogFixture.h"
#include "repositories/M3uParser.h"
#include "repositories/XmltvGuideService.h"
#include "repositories/XmltvReader.h"
#include "servers/ServerTestSupport.h"
#include "shared/utils/AnswerLimits.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// Shared by the panel's clock and the guide service's clock, so both agree on which programme is
// on air.
constexpr std::int64_t kNow = 1709668800;  // 2024-03-05 20:00:00 UTC

// Takes its own headers so that a test can choose Accept-Encoding itself. The gzip test looks at
// the body as it was sent, so the client must hand it over still packed.
HttpResponse getWith(const QString& url, HttpClient::Headers headers) {
  HttpClient client;
  return testutil::await(client.get(QUrl(url), AnswerLimits::kXmltvGuide, std::move(headers)));
}

class XmltvPanelTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    // A negative offset with a half hour in it shows up sign and minute mistakes: -330 minutes
    // must be written as -0530, and kNow is 14:30 on the panel's own clock.
    m_panel = startPanel([](PanelSettings& s) { s.catalog.utcOffsetMinutes = -330; });
    // With the clock pinned, the programme marked as playing and the reach of the guide do not
    // depend on when the test runs.
    m_panel.server->setClock([] { return kNow; });
  }
  // Both values go into the query unescaped, so pass only characters that need no
  // percent-encoding.
  QString xmltvUrl(const QString& user, const QString& pass) const {
    return m_panel.base() + QStringLiteral("/xmltv.php?username=%1&password=%2").arg(user, pass);
  }
  RunningPanel m_panel;
};

}  // namespace

TEST_F(XmltvPanelTest, RefusesWrongCredentialsLikeTheOtherActions) {
  struct Case {
    const char* user;
    const char* pass;
    int status;
  };
  // Each account has its own password. The pair "m3u" with "s3cret" joins two values that are
  // valid apart, so the panel has to check them together; "nobody" does the same with an unknown
  // name.
  const Case cases[] = {{"demo", "s3cret", 200}, {"m3u", "0a1b2c", 200}, {"demo", "wrong", 401},
                        {"m3u", "s3cret", 401},  {"", "", 401},          {"nobody", "0a1b2c", 401}};
  for (const Case& c : cases) {
    const HttpResponse r = get(xmltvUrl(c.user, c.pass));
    EXPECT_EQ(r.status, c.status) << c.user << "/" << c.pass;
    if (c.status != 200) {
      // The status alone would not show a refusal that still carries the guide in its body.
      EXPECT_FALSE(r.body.contains("<programme")) << c.user;
    }
  }
}

TEST_F(XmltvPanelTest, GzipWhenTheClientAcceptsIt) {
  const QString url = xmltvUrl("m3u", "0a1b2c");
  const HttpResponse zipped = getWith(url, {{"Accept-Encoding", "gzip, deflate"}});
  const HttpResponse plain = getWith(url, {{"Accept-Encoding", "identity"}});
  // In HTTP a quality of 0 means "not acceptable", so looking for the word gzip in the header is
  // not enough to choose the packed answer.
  const HttpResponse refused = getWith(url, {{"Accept-Encoding", "gzip;q=0, identity"}});
  ASSERT_TRUE(zipped.succeeded() && plain.succeeded() && refused.succeeded());
  EXPECT_TRUE(xmltv::isGzip(zipped.body));
  EXPECT_FALSE(xmltv::isGzip(plain.body));
  EXPECT_FALSE(xmltv::isGzip(refused.body));
  // Packing must save at least four fifths: 100 KB zipped has to stand for more than 500 KB of
  // plain XML.
  EXPECT_LT(zipped.body.size() * 5, plain.body.size());
  EXPECT_TRUE(plain.body.startsWith("<?xml"));

  xmltv::Document fromGzip, fromPlain;
  // readBytes returns the error text, empty on success, and takes packed and plain bytes alike.
  ASSERT_EQ(xmltv::readBytes(zipped.body, fromGzip), QString());
  ASSERT_EQ(xmltv::readBytes(plain.body, fromPlain), QString());
  ASSERT_EQ(fromGzip.programmes.size(), fromPlain.programmes.size());
  EXPECT_EQ(fromPlain.channels.size(), 24u);
  EXPECT_EQ(fromPlain.channels[0].id, "nv1");
  EXPECT_TRUE(fromPlain.channels[0].icon.startsWith(m_panel.base() + "/images/logo/1.png"));
}

TEST_F(XmltvPanelTest, TheSameProgrammesAsThePanelsGuideAction) {
  const HttpResponse xml = get(xmltvUrl("demo", "s3cret"));
  ASSERT_TRUE(xml.succeeded());
  EXPECT_TRUE(xml.body.contains(" -0530\"")) << "times are written in the panel's own zone";
  xmltv::Document doc;
  ASSERT_EQ(xmltv::readBytes(xml.body, doc), QString());

  const QJsonArray listings = get(m_panel.playerApi() + "&action=get_simple_data_table&stream_id=3")
                                  .jsonObject()
                                  ->value("epg_listings")
                                  .toArray();
  ASSERT_FALSE(listings.isEmpty());
  QList<std::tuple<qint64, qint64, QString>> fromXml;
  for (const auto& p : doc.programmes) {
    // A programme holds an index into programmeChannels and a title that the document resolves
    // through qtext, so doc must stay alive while they are read. The channel id is "nv" plus the
    // stream id, here 3.
    if (doc.programmeChannels[p.channel] == "nv3") fromXml.append({p.start, p.stop, doc.qtext(p.title)});
  }
  // The XMLTV guide reaches a week ahead; where both reach they agree programme for programme.
  ASSERT_GT(fromXml.size(), listings.size());
  // Compared by position from the first entry, so both guides must also begin with the same
  // programme.
  for (qsizetype i = 0; i < listings.size(); ++i) {
    const QJsonObject l = listings[i].toObject();
    EXPECT_EQ(std::get<0>(fromXml[i]), l.value("start_timestamp").toString().toLongLong()) << i;
    EXPECT_EQ(std::get<1>(fromXml[i]), l.value("stop_timestamp").toString().toLongLong()) << i;
    // The guide action sends titles as base64 of UTF-8, the XMLTV file as plain text; only the
    // former is decoded.
    EXPECT_EQ(std::get<2>(fromXml[i]),
              QString::fromUtf8(QByteArray::fromBase64(l.value("title").toString().toLatin1())))
        << i;
  }
  // Six days instead of the full seven leave a day of slack for where the last programme ends.
  EXPECT_GE(std::get<1>(fromXml.last()), kNow + 6 * 86400);
}

TEST_F(XmltvPanelTest, TheM3uExportNamesTheGuideAndItsChannelsFindTheirProgrammes) {
  const HttpResponse m3u = get(m_panel.base() + "/get.php?username=m3u&password=0a1b2c&type=m3u_plus");
  ASSERT_TRUE(m3u.succeeded());
  const CatalogLists lists = parseM3U(std::string_view(m3u.body.constData(), size_t(m3u.body.size())), M3uMarks{});
  ASSERT_EQ(lists.guideUrls.size(), 1);
  const QUrl guideUrl(lists.guideUrls[0]);
  EXPECT_EQ(guideUrl.path(), "/xmltv.php");
  EXPECT_EQ(QUrlQuery(guideUrl).queryItemValue("username"), "m3u") << "the guide of the account that asked";
  ASSERT_EQ(lists.channels.size(), 24);
  EXPECT_EQ(lists.channels[0]->tvgId, "nv1");

  // The player's guide service on the export: every channel has its programme on air, the one the
  // panel's own guide action names as playing now.
  XmltvGuideService service(*storage);
  const QDateTime now = QDateTime::fromSecsSinceEpoch(kNow);
  // Set before load, to the panel's instant; by the real clock the programmes of 2024 would all be
  // long over.
  service.setClock([now] { return now; });
  const auto guide = testutil::await(service.load(lists.guideUrls, lists.channels));
  ASSERT_TRUE(guide) << service.lastError().toStdString();
  EXPECT_EQ(guide->matchedChannels(), 24);
  const QJsonArray listings = get(m_panel.playerApi() + "&action=get_simple_data_table&stream_id=5")
                                  .jsonObject()
                                  ->value("epg_listings")
                                  .toArray();
  QString playing;
  for (const QJsonValue& l : listings) {
    // The title is kept in base64, as the service's entries hold it. If no listing is flagged,
    // playing stays empty and the assertion below stops the test.
    if (l.toObject().value("now_playing").toInt() == 1) playing = l.toObject().value("title").toString();
  }
  ASSERT_FALSE(playing.isEmpty());
  // Index 4 is stream 5, since the export starts with nv1 at index 0. The extra second keeps the
  // lookup inside a programme that starts exactly at kNow.
  const auto nowNext = guide->currentAndNext(lists.channels[4]->id, kNow + 1);
  ASSERT_TRUE(nowNext.current);
  ASSERT_TRUE(nowNext.next);
  EXPECT_EQ(nowNext.current->title, playing);  // both base64 of the same title
  // The guide has no gaps: one programme stops at the second the next one starts.
  EXPECT_EQ(nowNext.current->stopTimestamp, nowNext.next->startTimestamp);
}
