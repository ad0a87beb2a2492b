// Names, titles and guide lines come from panels, playlists and guides, and some of them hold markup.
// Shown as text, they stay the characters they are: a tag is neither obeyed (bold, line breaks, a
// different width to elide and lay out by) nor followed (an <img> tag would make the program fetch
// whatever address the catalogue names).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QRegularExpression>
#include <memory>

#include "AppTestEnv.h"
#include "QmlHost.h"
#include "blocs/content/ContentBloc.h"
#include "platform/media/VideoView.h"
#include "shared/config/Globals.h"
#include "support/TestServers.h"
#include "views/rows/RecordRefs.h"

using apptest::QmlHost;
using testutil::waitUntil;

namespace {

QByteArray compact(const QJsonArray& list) {
  return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QByteArray base64(const QString& text) {
  return text.toUtf8().toBase64();
}

// Every text item in the visual tree under `item` (hidden ones too: they are laid out all the same).
void collectTexts(QQuickItem* item, QList<QQuickItem*>& found) {
  if (!item) return;
  if (item->inherits("QQuickText")) found.append(item);
  for (QQuickItem* child : item->childItems()) collectTexts(child, found);
}

// A visible text item at or under an item named `holder` that shows `text` (null when none does).
QQuickItem* visibleTextShowing(QQuickItem* root, const QString& holder, const QString& text) {
  for (QQuickItem* named : QmlHost::findAll(root, holder)) {
    QList<QQuickItem*> texts;
    collectTexts(named, texts);
    for (QQuickItem* t : texts)
      if (t->isVisible() && t->property("text").toString().contains(text)) return t;
  }
  return nullptr;
}

// Laid out as the characters of its text: as wide as those characters in its font. Markup taken
// as markup measures only what it would show (a bold "x" and a picture), a fraction of that.
::testing::AssertionResult laidOutAsPlainText(QQuickItem* text) {
  const QString shown = text->property("text").toString();
  const QFont font = text->property("font").value<QFont>();
  const qreal expected = QFontMetricsF(font).horizontalAdvance(shown);
  const qreal natural =
      text->implicitWidth() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
  if (std::abs(natural - expected) <= 2.0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << shown.toStdString() << "\" (" << text->objectName().toStdString()
                                       << ") is " << natural << " wide, its characters " << expected;
}

}  // namespace

class OutsideTextQmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("plain"))));
    auto& g = globals();
    g.panelUrl = m_panel.baseUrl();
    g.panelUsername = m_panel.username();
    g.panelPassword = m_panel.password();
    g.playerApiUrl = m_panel.playerApiUrl();
    g.panelTimeOffset = 0;
    g.isM3u = false;
    m_title = QStringLiteral(R"(<b>x</b><img src="%1/p">)").arg(m_pictures.baseUrl());

    // One category, channel, movie and series of each kind, every name the same markup, and no
    // pictures of their own (so that the cards show their titles).
    auto category = [&](const char* id) {
      return QJsonObject{{"category_id", id}, {"category_name", m_title}, {"parent_id", 0}};
    };
    const QString added = QString::number(QDateTime::currentSecsSinceEpoch() - 3600);
    setList(testutil::PanelTestServer::kLiveCategories, {category("1")});
    setList(testutil::PanelTestServer::kLiveStreams, {QJsonObject{{"num", 1},
                                                                  {"name", m_title},
                                                                  {"stream_type", "live"},
                                                                  {"stream_id", 101},
                                                                  {"stream_icon", ""},
                                                                  {"category_id", "1"},
                                                                  {"tv_archive", 0}}});
    setList(testutil::PanelTestServer::kVodCategories, {category("10")});
    setList(testutil::PanelTestServer::kVodStreams, {QJsonObject{{"stream_id", 301},
                                                                 {"name", m_title},
                                                                 {"stream_type", "movie"},
                                                                 {"stream_icon", ""},
                                                                 {"added", added},
                                                                 {"category_id", "10"},
                                                                 {"container_extension", "mp4"}}});
    setList(testutil::PanelTestServer::kSeriesCategories, {category("20")});
    setList(testutil::PanelTestServer::kSeries,
            {QJsonObject{
                {"series_id", 77}, {"name", m_title}, {"cover", ""}, {"last_modified", added}, {"category_id", "20"}}});
    // The channel's guide: the programme on the air now and the next one, titled the same way.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    auto wall = [](qint64 epoch) {
      return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    QJsonArray listings;
    for (int i = 0; i < 2; ++i) {
      const qint64 start = now - 600 + i * 1800;
      listings.append(QJsonObject{{"id", QString::number(i)},
                                  {"title", QString::fromLatin1(base64(m_title))},
                                  {"description", QString::fromLatin1(base64(m_title))},
                                  {"start", wall(start)},
                                  {"end", wall(start + 1800)},
                                  {"has_archive", 0}});
    }
    m_panel.setGuide(QStringLiteral("101"),
                     QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson(QJsonDocument::Compact));
  }

  void setList(const char* action, const QJsonArray& list) {
    m_panel.setList(QString::fromLatin1(action), compact(list));
  }

  // Loads the panel's catalogue into the program's own content holder.
  void loadCatalogue(MyApp* app) {
    app->contentBloc()->loadContents();
    ASSERT_TRUE(waitUntil([&] {
      const ContentState& state = app->contentBloc()->state();
      return state.status() == ContentProcessStatus::LOADED && !state.channels().isEmpty() &&
             !state.movies().isEmpty() && !state.series().isEmpty();
    }));
  }

  // A text item whose markup the engine obeys, with a picture on the server: once the server has
  // been asked for it, a picture named by a text shown before it would have been asked for too.
  bool markupPictureFetched(QmlHost& host, int round) {
    const QString path = QStringLiteral("/obeyed%1").arg(round);
    QQmlComponent component(&host.engine());
    component.setData(QStringLiteral("import QtQuick\nText { textFormat: Text.StyledText; text: '<img src=\"%1%2\">' }")
                          .arg(m_pictures.baseUrl(), path)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/host/Obeyed.qml")));
    std::unique_ptr<QObject> obeyed(component.create());
    auto* item = qobject_cast<QQuickItem*>(obeyed.get());
    if (!item) return false;
    item->setParentItem(host.window().contentItem());
    return waitUntil([&] { return !m_pictures.requestsTo(path).isEmpty(); });
  }

  apptest::AppEnv m_env;
  testutil::PanelTestServer m_panel;
  testutil::M3uTestServer m_pictures;
  QString m_title;
};

// On a row, a card and the player's bar, as the pages show them: every text that shows a title
// shows its characters, and the address in it is never asked for.
TEST_F(OutsideTextQmlTest, TitlesWithMarkupShowTheirCharactersAndFetchNothing) {
  QmlHost host{m_env.services()};
  MyApp* app = host.app();
  ASSERT_NO_FATAL_FAILURE(loadCatalogue(app));
  VideoView::registerQmlTypes();  // the live page's preview player
  host.window().resize(1280, 800);
  const ContentState state = app->contentBloc()->state();
  const ContentPtr movie = state.movies().first();
  const ChannelPtr channel = state.channels().first();
  // Channel names lose their "=" when loaded (so their tags name no address); the other names and
  // the guide's titles keep the whole tag.
  ASSERT_EQ(movie->title, m_title);
  const QString channelTitle = channel->title;
  ASSERT_TRUE(channelTitle.startsWith(QStringLiteral("<b>x</b>")));

  struct Shown {
    QString holder;  // a named item: a visible text at or under it shows `text`
    QString text;
  };
  struct Surface {
    const char* what;
    QString file;
    QVariantMap properties;
    QList<Shown> shown;
  };
  const QList<Surface> surfaces{
      {"live page: category and channel rows, preview title, guide lines",
       QStringLiteral("views/channels/ChannelsScreen"),
       {},
       {{QStringLiteral("categoryLabel"), m_title},
        {QStringLiteral("channelName"), channelTitle},
        {QStringLiteral("currentChannelName"), channelTitle},
        {QStringLiteral("programLine"), m_title}}},
      {"home: latest cards and the preview title",
       QStringLiteral("views/latest/LatestScreen"),
       {},
       {{QStringLiteral("missingPosterCaption"), m_title}, {QStringLiteral("previewTitle"), m_title}}},
      {"player bar over a movie",
       QStringLiteral("views/player/PlayerControlBar"),
       {{QStringLiteral("contentType"), QStringLiteral("movie")},
        {QStringLiteral("content"), QVariant::fromValue(ContentRef{movie})}},
       {{QStringLiteral("playerTitle"), m_title}}},
      {"player bar over a channel",
       QStringLiteral("views/player/PlayerControlBar"),
       {{QStringLiteral("contentType"), QStringLiteral("channel")},
        {QStringLiteral("content"), QVariant::fromValue(ChannelRef{channel})}},
       {{QStringLiteral("channelNameLine"), channelTitle},
        {QStringLiteral("currentProgramLine"), m_title},
        {QStringLiteral("nextProgramLine"), m_title}}},
  };

  int round = 0;
  for (const Surface& surface : surfaces) {
    SCOPED_TRACE(surface.what);
    ++round;
    QQuickItem* root = host.create(surface.file, surface.properties);
    ASSERT_NE(root, nullptr);
    root->setSize(QSizeF(1280, 800));
    // The pointer moves over it, as a user's does: the player's bars come up. Somewhere new each
    // round: a move to where the pointer already is reaches no item.
    QTest::mouseMove(&host.window(), QPoint(600 + 10 * round, 300));
    QTest::mouseMove(&host.window(), QPoint(620 + 10 * round, 320));
    for (const Shown& shown : surface.shown) {
      EXPECT_TRUE(waitUntil([&] { return visibleTextShowing(root, shown.holder, shown.text) != nullptr; }))
          << "no visible text of " << shown.holder.toStdString() << " shows the title";
    }
    QList<QQuickItem*> texts;
    collectTexts(root, texts);
    int withTitle = 0;
    for (QQuickItem* text : texts) {
      if (!text->property("text").toString().contains(QStringLiteral("<b>x</b>"))) continue;
      ++withTitle;
      EXPECT_TRUE(laidOutAsPlainText(text));
    }
    EXPECT_GE(withTitle, surface.shown.size());
    ASSERT_TRUE(markupPictureFetched(host, round)) << "a picture named by obeyed markup is fetched";
    EXPECT_EQ(m_pictures.requestsTo(QStringLiteral("/p")).size(), 0) << "the title's picture was asked for";
  }
}

// Every text item of the program's pages says how its text is to be read, so that none is left
// to guess from the text itself (the guess takes a name holding a tag for markup). Our own
// styled texts name their format too.
TEST(QmlTextFormats, EveryTextItemNamesItsFormat) {
  // A text element opening, not a property of one (Text.AlignLeft) nor a longer type name.
  static const QRegularExpression opening(QStringLiteral(R"((?<![\w.])(Text|Label|TextEdit|TextArea)\s*\{)"));
  static const QRegularExpression format(QStringLiteral(R"(\btextFormat\s*:)"));
  const QString sources = QStringLiteral(NORVANE_SOURCE_DIR "/src");
  int looked = 0;
  QStringList unnamed;
  QDirIterator files(sources, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString source = QString::fromUtf8(file.readAll());
    // Comments and string contents blanked (their braces are no element's), offsets kept.
    QString code = source;
    for (qsizetype i = 0; i < code.size(); ++i) {
      if (code[i] == QLatin1Char('/') && i + 1 < code.size() && code[i + 1] == QLatin1Char('/')) {
        while (i < code.size() && code[i] != QLatin1Char('\n')) code[i++] = QLatin1Char(' ');
      } else if (code[i] == QLatin1Char('/') && i + 1 < code.size() && code[i + 1] == QLatin1Char('*')) {
        while (i < code.size() &&
               !(code[i] == QLatin1Char('*') && i + 1 < code.size() && code[i + 1] == QLatin1Char('/')))
          code[i++] = QLatin1Char(' ');
        if (i + 1 < code.size()) code[i] = code[i + 1] = QLatin1Char(' ');
        ++i;
      } else if (code[i] == QLatin1Char('"') || code[i] == QLatin1Char('\'')) {
        const QChar quote = code[i];
        for (++i; i < code.size() && code[i] != quote; ++i) {
          if (code[i] == QLatin1Char('\\') && i + 1 < code.size()) code[i++] = QLatin1Char(' ');
          if (code[i] != QLatin1Char('\n')) code[i] = QLatin1Char(' ');
        }
      }
    }
    for (auto match = opening.globalMatch(code); match.hasNext();) {
      const auto m = match.next();
      ++looked;
      // The element's own properties: what lies at its first level, nested elements left out.
      QString own;
      int depth = 1;
      for (qsizetype i = m.capturedEnd(); i < code.size() && depth > 0; ++i) {
        if (code[i] == QLatin1Char('{')) ++depth;
        if (code[i] == QLatin1Char('}')) --depth;
        if (depth == 1 && code[i] != QLatin1Char('}')) own.append(code[i]);
      }
      if (!format.match(own).hasMatch())
        unnamed.append(QStringLiteral("%1:%2")
                           .arg(QDir(sources).relativeFilePath(path))
                           .arg(source.left(m.capturedStart()).count(QLatin1Char('\n')) + 1));
    }
  }
  EXPECT_GT(looked, 50) << "the pages' sources were read";
  EXPECT_TRUE(unnamed.isEmpty()) << "text items without a textFormat:\n"
                                 << unnamed.join(QLatin1Char('\n')).toStdString();
}
