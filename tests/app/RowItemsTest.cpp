// The shared rows: category names and counts, the channel row's parental check, the guide line.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>

#include "AppTestEnv.h"
#include "QmlHost.h"
#include "blocs/content/ContentBloc.h"
#include "platform/media/VideoView.h"
#include "shared/config/Globals.h"
#include "support/TestServers.h"
#include "views/channels/ChannelListModels.h"
#include "views/rows/RecordRefs.h"
#include "views/rows/RowRules.h"
#include "views/widgets/DialogHost.h"

using apptest::QmlHost;
using testutil::waitUntil;

namespace {

ChannelPtr channel(const QString& id, const QString& title, const QString& category, bool archived = false,
                   bool liked = false, bool watched = false) {
  auto record = std::make_shared<ChannelModel>();
  record->id = id;
  record->title = title;
  record->categoryId = category;
  record->tvArchived = archived;
  record->liked = liked;
  record->watched = watched;
  return record;
}

ContentPtr movie(const QString& id, const QString& category, double progress, bool liked = false) {
  auto record = std::make_shared<ContentModel>();
  record->id = id;
  record->title = id;
  record->categoryId = category;
  record->progress = progress;
  record->liked = liked;
  return record;
}

// A small live catalogue: two panel categories, one of them adult, as an M3U playlist gives it.
const QByteArray kPlaylist =
    "#EXTM3U\n"
    "#EXTINF:-1 tvg-id=\"n1\" group-title=\"News\",World News\n"
    "http://127.0.0.1:9/n1.ts\n"
    "#EXTINF:-1 tvg-id=\"x1\" group-title=\"XXX Night\",Late Movie\n"
    "http://127.0.0.1:9/x1.ts\n"
    "#EXTINF:-1 tvg-id=\"n2\" group-title=\"News\",Adult Swim Rerun\n"
    "http://127.0.0.1:9/n2.ts\n";

}  // namespace

TEST(RowRulesTest, CategoryCountsFollowTheRowAndThePageKind) {
  const ContentState state =
      ContentState()
          .withChannels({channel("c1", "One", "10", true, true, false), channel("c2", "Two", "10", false, false, true),
                         channel("c3", "Three", "20", true, false, true)})
          .withMovies({movie("m1", "5", 0.4, true), movie("m2", "5", 0.0), movie("m3", "6", 0.9)})
          .withSeries({movie("s1", "7", 0.0)});
  struct Case {
    const char* type;
    bool archiveOnly;
    const char* category;
    int count;
  };
  const Case cases[] = {
      {"channel", false, "all", 3},
      {"channel", false, "recent", 2},
      {"channel", false, "favorites", 1},
      {"channel", false, "10", 2},
      {"channel", false, "20", 1},
      {"channel", false, "99", 0},
      {"channel", false, "continue-watching", 0},
      {"channel", true, "all", 2},
      {"channel", true, "10", 1},
      {"channel", true, "recent", 1},
      {"movie", false, "all", 3},
      {"movie", false, "continue-watching", 2},
      {"movie", false, "favorites", 1},
      {"movie", false, "5", 2},
      {"movie", true, "all", 0},
      {"series", false, "all", 1},
      {"series", false, "7", 1},
      {"program", false, "all", 0},
      {"episod", false, "10", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.archiveOnly ? " archive " : " ") + c.category);
    EXPECT_EQ(
        rows::countCategories(state, QString::fromLatin1(c.type), c.archiveOnly).count(QString::fromLatin1(c.category)),
        c.count);
  }
}

TEST(RowRulesTest, GuideLineInTheUsersTimeFormatWithTheDecodedTitle) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  auto program = std::make_shared<ProgramModel>();
  const QDateTime start(QDate(2026, 3, 4), QTime(13, 5));
  program->startTimestamp = QString::number(start.toSecsSinceEpoch());
  program->stopTimestamp = QString::number(start.addSecs(50 * 60).toSecsSinceEpoch());
  program->title = QString::fromLatin1(QByteArray("Évening News").toBase64());
  const ProgramRef ref{program};
  MyApp app(env.services());

  env.storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  EXPECT_EQ(RowRules::programLine(&app, ref), QStringLiteral("13:05 - 13:55 Évening News"));
  env.storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("12-hour"));
  EXPECT_EQ(RowRules::programLine(&app, ref), QStringLiteral("01:05 PM - 01:55 PM Évening News"));
  EXPECT_EQ(RowRules::programLine(&app, ProgramRef{}), QString());

  program->title = QStringLiteral("%%%");  // not base64: the times stay, the title is what decodes
  program->stopTimestamp = QStringLiteral("soon");
  EXPECT_TRUE(RowRules::programLine(&app, ref).startsWith(QStringLiteral("01:05 PM - ")));
}

class RowItemsQmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("rows"))));
  }
  // Loads the small playlist into the program's own content holder.
  void loadCatalogue(MyApp* app) {
    const QString url = m_m3u.host(QStringLiteral("/rows.m3u"), kPlaylist);
    app->contentBloc()->loadContents(url);
    ASSERT_TRUE(waitUntil([&] {
      return app->contentBloc()->state().status() == ContentProcessStatus::LOADED &&
             !app->contentBloc()->state().channels().isEmpty();
    }));
  }
  CategoryPtr category(MyApp* app, const QString& title) {
    for (const CategoryPtr& c : app->contentBloc()->state().channelCategories())
      if (c->title == title) return c;
    return nullptr;
  }
  // The movie page over the movie playlist below, in a 1280x800 window (null on failure).
  QQuickItem* openMoviePage(QmlHost& host);
  // The movie page's visible category row showing `label` (null when there is none).
  static QQuickItem* movieCategoryRow(QQuickItem* page, const QString& label);
  ChannelPtr channelNamed(MyApp* app, const QString& title) {
    for (const ChannelPtr& c : app->contentBloc()->state().channels())
      if (c->title == title) return c;
    return nullptr;
  }

  apptest::AppEnv m_env;
  testutil::M3uTestServer m_m3u;
};

TEST_F(RowItemsQmlTest, CategoryRowShowsTheLocalizedNameAndItsCount) {
  QmlHost host{m_env.services()};
  MyApp* app = host.app();
  loadCatalogue(app);
  struct Case {
    QString categoryTitle;
    QString label;
    int count;
  };
  // The loaders title "all" as "ALL" and "favorites" as "Favorites"; the row shows the page texts.
  const QList<Case> cases{{QStringLiteral("ALL"), QStringLiteral("All"), 3},
                          {QStringLiteral("Favorites"), QStringLiteral("Favorite"), 0},
                          {QStringLiteral("Recently Viewed"), QStringLiteral("Recently Viewed"), 0},
                          {QStringLiteral("News"), QStringLiteral("News"), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.categoryTitle.toStdString());
    const CategoryPtr record = category(app, c.categoryTitle);
    ASSERT_NE(record, nullptr);
    QQuickItem* row = host.create(QStringLiteral("views/rows/CategoryItem"),
                                  {{QStringLiteral("category"), QVariant::fromValue(CategoryRef{record})},
                                   {QStringLiteral("contentsType"), QStringLiteral("channel")}});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("label").toString(), c.label);
    EXPECT_EQ(row->property("count").toInt(), c.count);
  }

  // A favourite mark is published by the holder and the count follows.
  const CategoryPtr favorites = category(app, QStringLiteral("Favorites"));
  QQuickItem* row = host.create(QStringLiteral("views/rows/CategoryItem"),
                                {{QStringLiteral("category"), QVariant::fromValue(CategoryRef{favorites})},
                                 {QStringLiteral("contentsType"), QStringLiteral("channel")}});
  ASSERT_NE(row, nullptr);
  app->contentBloc()->liked(ContentsType::channel, channelNamed(app, QStringLiteral("World News"))->id, true);
  EXPECT_TRUE(waitUntil([&] { return row->property("count").toInt() == 1; }));
}

// A channel row runs its action on Enter and on a click, and asks nothing itself: the page behind
// it holds the parental gate (which categories were opened through the PIN), so a row of an adult
// channel must not open a prompt of its own beside the page's.
TEST_F(RowItemsQmlTest, ChannelRowRunsItsActionOnEnterAndClickAndLeavesThePinToThePage) {
  QmlHost host{m_env.services()};
  MyApp* app = host.app();
  loadCatalogue(app);
  host.engine().globalObject().setProperty(QStringLiteral("__actions"), 0);
  const QJSValue action = host.engine().evaluate(QStringLiteral("(() => { __actions = __actions + 1 })"));
  auto actions = [&] { return host.engine().globalObject().property(QStringLiteral("__actions")).toInt(); };
  for (const QString& name : {QStringLiteral("World News"), QStringLiteral("Late Movie")}) {
    SCOPED_TRACE(name.toStdString());
    QQuickItem* row =
        host.create(QStringLiteral("views/rows/ChannelItem"),
                    {{QStringLiteral("number"), 1},
                     {QStringLiteral("channel"), QVariant::fromValue(ChannelRef{channelNamed(app, name)})},
                     {QStringLiteral("action"), QVariant::fromValue(action)}});
    ASSERT_NE(row, nullptr);
    row->setSize(QSizeF(360, 50));
    const int before = actions();
    const int dialogsBefore = app->dialogs()->openCount();
    row->forceActiveFocus();
    QTest::keyClick(&host.window(), Qt::Key_Return);
    EXPECT_EQ(actions(), before + 1);
    QTest::mouseClick(&host.window(), Qt::LeftButton, {}, QmlHost::centre(row));
    EXPECT_EQ(actions(), before + 2);
    EXPECT_EQ(app->dialogs()->openCount(), dialogsBefore);
  }
}

namespace {

// Movies as an M3U playlist gives them: two plain categories and an adult one.
const QByteArray kMoviePlaylist =
    "#EXTM3U\n"
    "#EXTINF:-1 tvg-id=\"m1\" group-title=\"Action\",Fast Road\n"
    "http://127.0.0.1:9/movie/u/p/1.mp4\n"
    "#EXTINF:-1 tvg-id=\"m2\" group-title=\"Action\",Slow Road\n"
    "http://127.0.0.1:9/movie/u/p/2.mp4\n"
    "#EXTINF:-1 tvg-id=\"m3\" group-title=\"XXX Late\",Night Film\n"
    "http://127.0.0.1:9/movie/u/p/3.mp4\n"
    "#EXTINF:-1 tvg-id=\"m4\" group-title=\"Drama\",Long Day\n"
    "http://127.0.0.1:9/movie/u/p/4.mp4\n";

}  // namespace

QQuickItem* RowItemsQmlTest::openMoviePage(QmlHost& host) {
  MyApp* app = host.app();
  app->contentBloc()->loadContents(m_m3u.host(QStringLiteral("/films.m3u"), kMoviePlaylist));
  const bool loaded = waitUntil([&] {
    return app->contentBloc()->state().status() == ContentProcessStatus::LOADED &&
           app->contentBloc()->state().movies().size() == 4;
  });
  EXPECT_TRUE(loaded) << "the movie playlist loads";
  if (!loaded) return nullptr;
  host.window().resize(1280, 800);
  QQuickItem* page = host.create(QStringLiteral("views/contents/ContentsScreen"),
                                 {{QStringLiteral("contentsType"), QStringLiteral("movie")}});
  if (page) page->setSize(QSizeF(1280, 800));
  return page;
}

QQuickItem* RowItemsQmlTest::movieCategoryRow(QQuickItem* page, const QString& label) {
  for (QQuickItem* row : QmlHost::findAll(page, QStringLiteral("contentCategoryRow")))
    if (row->property("label").toString() == label && row->isVisible()) return row;
  return nullptr;
}

// The movie page's category column is made of the shared row control: its label and count, its
// PIN check on a click, and the page's own keys, which ask for the PIN once.
TEST_F(RowItemsQmlTest, MoviePageCategoryRowsCountAndAskForThePinOnce) {
  QmlHost host{m_env.services()};
  MyApp* app = host.app();
  QQuickItem* page = openMoviePage(host);
  ASSERT_NE(page, nullptr);
  QObject* controller = page->findChild<QObject*>(QStringLiteral("contentsController"));
  ASSERT_NE(controller, nullptr);
  auto rowLabelled = [&](const QString& label) { return movieCategoryRow(page, label); };
  ASSERT_TRUE(waitUntil([&] { return rowLabelled(QStringLiteral("XXX Late")) != nullptr; }));

  struct Count {
    QString label;
    int count;
  };
  for (const Count& c : {Count{QStringLiteral("All"), 4}, Count{QStringLiteral("Action"), 2},
                         Count{QStringLiteral("XXX Late"), 1}, Count{QStringLiteral("Favorite"), 0}}) {
    QQuickItem* row = rowLabelled(c.label);
    ASSERT_NE(row, nullptr) << c.label.toStdString();
    EXPECT_EQ(row->property("count").toInt(), c.count) << c.label.toStdString();
  }

  auto selected = [&] { return controller->property("selectedCategoryIndex").toInt(); };
  auto rowIndexOf = [&](const QString& label) {
    QQuickItem* row = rowLabelled(label);
    return row ? row->parentItem()->property("index").toInt() : -1;
  };
  QSignalSpy opened(app->dialogs(), &DialogHost::opened);

  // A plain category is chosen by a click at once.
  // The pointer rests on the row first, as a user's does, while the list settles.
  QTest::mouseMove(&host.window(), QmlHost::centre(rowLabelled(QStringLiteral("Drama"))));
  QTest::qWait(300);
  QTest::mouseClick(&host.window(), Qt::LeftButton, {}, QmlHost::centre(rowLabelled(QStringLiteral("Drama"))));
  EXPECT_TRUE(waitUntil([&] { return selected() == rowIndexOf(QStringLiteral("Drama")); }));
  EXPECT_EQ(opened.size(), 0);

  // By keys: from Drama onto the adult row and Enter: one prompt (the page's, not one from the row
  // control and another from the page), and nothing is chosen before the PIN.
  const int drama = rowIndexOf(QStringLiteral("Drama"));
  const int adult = rowIndexOf(QStringLiteral("XXX Late"));
  ASSERT_GE(drama, 0);
  ASSERT_GE(adult, 0);
  QQuickItem* list = QmlHost::find(page, QStringLiteral("categoryList"));
  ASSERT_NE(list, nullptr);
  list->forceActiveFocus();
  const Qt::Key toward = adult < drama ? Qt::Key_Up : Qt::Key_Down;
  for (int i = 0; i < std::abs(adult - drama); ++i) QTest::keyClick(&host.window(), toward);
  QTest::keyClick(&host.window(), Qt::Key_Return);
  EXPECT_TRUE(waitUntil([&] { return opened.size() == 1; }));
  QTest::qWait(50);
  EXPECT_EQ(opened.size(), 1) << "one PIN prompt";
  EXPECT_EQ(selected(), drama) << "nothing is chosen before the PIN";
  app->dialogs()->finish(opened.takeFirst().at(0).toInt(), DialogHost::Confirmed);
  EXPECT_TRUE(waitUntil([&] { return selected() == adult; }));

  // Opened through the prompt, it stays open while the page lives: a click chooses it at once.
  QTest::mouseClick(&host.window(), Qt::LeftButton, {}, QmlHost::centre(rowLabelled(QStringLiteral("Drama"))));
  EXPECT_TRUE(waitUntil([&] { return selected() == drama; }));
  QTest::mouseClick(&host.window(), Qt::LeftButton, {}, QmlHost::centre(rowLabelled(QStringLiteral("XXX Late"))));
  EXPECT_TRUE(waitUntil([&] { return selected() == adult; }));
  EXPECT_TRUE(opened.isEmpty());

  // The filter is the shared search field: typing keeps the matching categories only.
  QQuickItem* filter = QmlHost::find(page, QStringLiteral("categoryFilter"));
  ASSERT_NE(filter, nullptr);
  filter->forceActiveFocus();
  for (const char c : {'d', 'r', 'a', 'm'}) QTest::keyClick(&host.window(), c);
  EXPECT_TRUE(waitUntil(
      [&] { return rowLabelled(QStringLiteral("Action")) == nullptr && rowLabelled(QStringLiteral("Drama")); }));
}

// An empty category or a filter that matches no category leaves the page usable: the filter and the
// category column stay, and another category can be chosen at once.
TEST_F(RowItemsQmlTest, MoviePageStaysUsableWithAnEmptyCategoryOrFilter) {
  QmlHost host{m_env.services()};
  QQuickItem* page = openMoviePage(host);
  ASSERT_NE(page, nullptr);
  QObject* controller = page->findChild<QObject*>(QStringLiteral("contentsController"));
  ASSERT_NE(controller, nullptr);
  auto rowLabelled = [&](const QString& label) { return movieCategoryRow(page, label); };
  auto gridCount = [&] {
    auto* grid = controller->property("contents").value<QObject*>();
    return grid ? grid->property("count").toInt() : -1;
  };
  QQuickItem* filter = QmlHost::find(page, QStringLiteral("categoryFilter"));
  QQuickItem* list = QmlHost::find(page, QStringLiteral("categoryList"));
  ASSERT_TRUE(filter && list);
  ASSERT_TRUE(waitUntil([&] { return rowLabelled(QStringLiteral("Favorite")) != nullptr; }));

  // The pointer rests on the row first, as a user's does, while the list settles.
  QTest::mouseMove(&host.window(), QmlHost::centre(rowLabelled(QStringLiteral("Favorite"))));
  QTest::qWait(300);
  QTest::mouseClick(&host.window(), Qt::LeftButton, {}, QmlHost::centre(rowLabelled(QStringLiteral("Favorite"))));
  ASSERT_TRUE(waitUntil([&] { return gridCount() == 0; }));
  EXPECT_TRUE(filter->isVisible());
  EXPECT_TRUE(list->isVisible());
  QTest::mouseClick(&host.window(), Qt::LeftButton, {}, QmlHost::centre(rowLabelled(QStringLiteral("Action"))));
  EXPECT_TRUE(waitUntil([&] { return gridCount() == 2; }));

  filter->forceActiveFocus();
  for (const char c : {'z', 'z', 'z'}) QTest::keyClick(&host.window(), c);
  ASSERT_TRUE(waitUntil([&] { return rowLabelled(QStringLiteral("Action")) == nullptr; }));
  EXPECT_TRUE(filter->isVisible());
  EXPECT_EQ(gridCount(), 2) << "the chosen category stays listed";
  for (int i = 0; i < 3; ++i) QTest::keyClick(&host.window(), Qt::Key_Backspace);
  EXPECT_TRUE(waitUntil([&] { return rowLabelled(QStringLiteral("Drama")) != nullptr; }));
}

// The live page's categories are reordered as the movie page's are: by a long press and a drop on
// another row, and by Ctrl+Up/Down on the focused row. The new order is saved; an adult category
// moved into place is chosen through the PIN only.
TEST_F(RowItemsQmlTest, LivePageReordersCategoriesByPointerAndByKeys) {
  QmlHost host{m_env.services()};
  MyApp* app = host.app();
  loadCatalogue(app);
  host.window().resize(1280, 800);
  VideoView::registerQmlTypes();  // the page's preview player
  QQuickItem* page = host.create(QStringLiteral("views/channels/ChannelsScreen"));
  ASSERT_NE(page, nullptr);
  page->setSize(QSizeF(1280, 800));
  QQuickItem* list = QmlHost::find(page, QStringLiteral("categoryList"));
  ASSERT_NE(list, nullptr);
  auto rowLabelled = [&](const QString& label) -> QQuickItem* {
    for (QQuickItem* row : QmlHost::findAll(list, QStringLiteral("categoryRow")))
      if (row->property("label").toString() == label && row->isVisible()) return row;
    return nullptr;
  };
  auto order = [&] { return m_env.storage().getListData(QStringLiteral("category-order-channel")); };
  ASSERT_TRUE(waitUntil([&] { return rowLabelled(QStringLiteral("XXX Night")) != nullptr; }));
  const QString news = category(app, QStringLiteral("News"))->id;
  const QString adult = category(app, QStringLiteral("XXX Night"))->id;

  // Keys: News (the fourth row) down past XXX Night.
  list->forceActiveFocus();
  list->setProperty("currentIndex", 3);
  QTest::keyClick(&host.window(), Qt::Key_Down, Qt::ControlModifier);
  ASSERT_TRUE(waitUntil([&] { return order().mid(3) == QStringList({adult, news}); }));
  EXPECT_EQ(app->dialogs()->openCount(), 0) << "News is plain: chosen at once";

  // Pointer: a long press on XXX Night, released over News.
  QQuickItem* from = rowLabelled(QStringLiteral("XXX Night"));
  QQuickItem* to = rowLabelled(QStringLiteral("News"));
  ASSERT_TRUE(from && to);
  const QPoint start = QmlHost::centre(from), end = QmlHost::centre(to);
  QTest::mousePress(&host.window(), Qt::LeftButton, {}, start);
  QTest::qWait(700);  // the long press itself: half a second held
  QTest::mouseMove(&host.window(), end);
  QTest::mouseRelease(&host.window(), Qt::LeftButton, {}, end);
  ASSERT_TRUE(waitUntil([&] { return order().mid(3) == QStringList({news, adult}); }));
  EXPECT_TRUE(waitUntil([&] { return app->dialogs()->openCount() == 1; })) << "the adult category asks first";
}

// The channel list hands rows that leave the view to rows coming in: after scrolling, every row
// shows its own channel's name and marks (none stays from the channel it showed before), and the
// name never runs under the mark at its end, left to right and right to left.
TEST_F(RowItemsQmlTest, ReusedChannelRowsShowTheirOwnChannelsMarks) {
  const bool archiveIcon = globals().showArchiveIcon;
  globals().showArchiveIcon = true;
  QList<ChannelPtr> rows;
  for (int i = 0; i < 400; ++i)
    rows.append(channel(QString::number(i), QStringLiteral("Channel %1 with a rather long name to cut").arg(i),
                        QStringLiteral("1"), i % 5 == 0, i % 3 == 0));
  ChannelListModel model;
  const int playing = 163;
  model.setRows(rows, playing);
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "right to left" : "left to right");
    QmlHost host{m_env.services()};
    QQuickItem* list = host.create(QStringLiteral("views/channels/ChannelRowsView"),
                                   {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&model)}});
    ASSERT_NE(list, nullptr);
    list->setHeight(500);
    QQmlProperty(list, QStringLiteral("LayoutMirroring.enabled"), qmlContext(list)).write(mirrored);
    QQmlProperty(list, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(list)).write(true);
    // Far jumps (every row replaced) and short steps (a few rows replaced), there and back.
    for (const double y : {0.0, 50.0 * 150, 50.0 * 152, 50.0 * 160, 50.0 * 20, 50.0 * 300, 50.0 * 155}) {
      list->setProperty("contentY", y);
      QCoreApplication::processEvents();
      int checked = 0;
      for (QQuickItem* name : QmlHost::findAll(list, QStringLiteral("channelName"))) {
        QQuickItem* row = name->parentItem();
        if (!row->isVisible() || !row->parentItem()->isVisible()) continue;  // kept for reuse
        const ChannelPtr shown = row->property("channel").value<ChannelRef>().record;
        ASSERT_NE(shown, nullptr);
        const int index = rows.indexOf(shown);
        const bool isPlaying = index == playing;
        SCOPED_TRACE(shown->title.toStdString());
        EXPECT_EQ(row->property("number").toInt(), index + 1);
        EXPECT_EQ(name->property("text").toString(), shown->title);
        EXPECT_EQ(row->property("playing").toBool(), isPlaying);
        const auto mark = [&](const char* objectName) {
          for (QQuickItem* child : row->childItems())
            if (child->objectName() == QLatin1String(objectName)) return child;
          return static_cast<QQuickItem*>(nullptr);
        };
        QQuickItem* liked = mark("likedMark");
        QQuickItem* archive = mark("archiveMark");
        QQuickItem* playingMark = mark("playingMark");
        ASSERT_TRUE(liked && archive && playingMark);
        EXPECT_EQ(liked->isVisible(), shown->liked && !isPlaying);
        EXPECT_EQ(archive->isVisible(), shown->tvArchived);
        EXPECT_EQ(playingMark->isVisible(), isPlaying);
        // Nothing overlaps along the row: the name sits between the start marks and the end mark.
        const QRectF nameBox = name->mapRectToItem(row, name->boundingRect());
        for (QQuickItem* shownMark : {liked, archive, playingMark}) {
          if (!shownMark->isVisible()) continue;
          const QRectF box = shownMark->mapRectToItem(row, shownMark->boundingRect());
          EXPECT_FALSE(box.intersects(nameBox)) << shownMark->objectName().toStdString();
          EXPECT_GT(box.width(), 0);
        }
        const bool endMarkOnTheRight = !mirrored;
        if (liked->isVisible() || playingMark->isVisible()) {
          QQuickItem* end = liked->isVisible() ? liked : playingMark;
          const QRectF box = end->mapRectToItem(row, end->boundingRect());
          EXPECT_EQ(box.center().x() > nameBox.center().x(), endMarkOnTheRight);
        }
        ++checked;
      }
      EXPECT_GE(checked, 9) << "rows in view at " << y;
    }
  }
  globals().showArchiveIcon = archiveIcon;
}
