// The search field: where each change of its text goes, its start text, the clear cross and the
// order of its icon and cross.
#include <gtest/gtest.h>

#include <QJSValue>
#include <QSignalSpy>

#include "AppTestEnv.h"
#include "QmlHost.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"

using apptest::QmlHost;
using testutil::waitUntil;

namespace {

// Every distinct search text the two holders publish, in order.
struct PublishedTexts {
  PublishedTexts(ContentBloc* content, EpisodsBloc* episods) {
    QObject::connect(content, &ContentBloc::stateChanged, &guard, [this, content] {
      const QString text = content->state().categoryFilter();
      if (contents.isEmpty() ? !text.isEmpty() : contents.last() != text) contents.append(text);
    });
    QObject::connect(episods, &EpisodsBloc::stateChanged, &guard, [this, episods] {
      const QString text = episods->state().searchTitle();
      if (episodes.isEmpty() ? !text.isEmpty() : episodes.last() != text) episodes.append(text);
    });
  }
  QObject guard;
  QStringList contents;
  QStringList episodes;
};

class SearchViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_env.ready()); }

  QQuickItem* field(QVariantMap properties) {
    QQuickItem* item = m_host.create(QStringLiteral("views/widgets/SearchView"), std::move(properties));
    if (item) item->forceActiveFocus();
    return item;
  }

  apptest::AppEnv m_env;
  QmlHost m_host{m_env.services()};
};

}  // namespace

TEST_F(SearchViewTest, EachChangeGoesToTheHolderOfTheTypeOrToTheCallback) {
  struct Case {
    const char* type;
    bool callback;
    QStringList toContents, toEpisodes, toCallback;
  };
  const QStringList typed{QStringLiteral("a"), QStringLiteral("ab")};
  const QList<Case> cases{
      {"movie", false, typed, {}, {}}, {"channel", false, typed, {}, {}}, {"episod", false, {}, typed, {}},
      {"movie", true, {}, {}, typed},  {"episod", true, {}, {}, typed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.callback ? " with callback" : " without callback"));
    // Each case starts from holders with no search text.
    QmlHost host{m_env.services()};
    MyApp* app = host.app();
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->contentBloc(), nullptr);
    PublishedTexts published(app->contentBloc(), app->episodsBloc());
    QStringList called;
    QVariantMap properties{{QStringLiteral("contentType"), QString::fromLatin1(c.type)}};
    if (c.callback) {
      host.engine().globalObject().setProperty(QStringLiteral("__calls"), host.engine().newArray());
      properties.insert(QStringLiteral("changeCallback"),
                        QVariant::fromValue(host.engine().evaluate(QStringLiteral("(t => __calls.push(t))"))));
    }
    QQuickItem* item = host.create(QStringLiteral("views/widgets/SearchView"), properties);
    ASSERT_NE(item, nullptr);
    item->forceActiveFocus();
    for (const char key : {'a', 'b'}) QTest::keyClick(&host.window(), key);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("ab"));
    QTest::qWait(60);  // the content holder publishes after a short pause
    if (c.callback) {
      const QJSValue calls = host.engine().globalObject().property(QStringLiteral("__calls"));
      for (int i = 0; i < calls.property(QStringLiteral("length")).toInt(); ++i)
        called.append(calls.property(i).toString());
    }
    EXPECT_TRUE(waitUntil([&] { return published.contents.size() >= c.toContents.size(); }));
    EXPECT_EQ(published.contents, c.toContents);
    EXPECT_EQ(published.episodes, c.toEpisodes);
    EXPECT_EQ(called, c.toCallback);
  }
}

TEST_F(SearchViewTest, StartsWithTheHoldersTextOrTheHostsAndClearsToEmpty) {
  MyApp* app = m_host.app();
  ASSERT_NE(app, nullptr);
  app->contentBloc()->searchTitle(QStringLiteral("news"));
  ASSERT_TRUE(waitUntil([&] { return app->contentBloc()->state().categoryFilter() == QStringLiteral("news"); }));

  QQuickItem* item = field({{QStringLiteral("contentType"), QStringLiteral("channel")},
                            {QStringLiteral("initialText"), QStringLiteral("ignored without a callback")}});
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->property("text").toString(), QStringLiteral("news")) << "a page that comes back shows its filter";

  QQuickItem* cross = QmlHost::find(item, QStringLiteral("searchClear"), true);
  ASSERT_NE(cross, nullptr) << "the cross shows while the field holds text";
  QTest::mouseClick(&m_host.window(), Qt::LeftButton, {}, QmlHost::centre(cross));
  EXPECT_EQ(item->property("text").toString(), QString());
  EXPECT_TRUE(waitUntil([&] { return app->contentBloc()->state().categoryFilter().isEmpty(); }))
      << "clearing sends the empty text";
  EXPECT_EQ(QmlHost::find(item, QStringLiteral("searchClear"), true), nullptr) << "no cross on an empty field";

  // A filter emptied elsewhere (a menu entry opens another page and clears the filter) empties the
  // field: it never shows a filter that no longer applies.
  app->contentBloc()->searchTitle(QStringLiteral("adult"));
  ASSERT_TRUE(waitUntil([&] { return app->contentBloc()->state().categoryFilter() == QStringLiteral("adult"); }));
  QQuickItem* next = field({{QStringLiteral("contentType"), QStringLiteral("movie")}});
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next->property("text").toString(), QStringLiteral("adult"));
  app->clearSearch(false);
  EXPECT_TRUE(waitUntil([&] { return next->property("text").toString().isEmpty(); }));

  // With a callback the host's own text is shown, not the holder's.
  QmlHost other{m_env.services()};
  other.app()->contentBloc()->searchTitle(QStringLiteral("holder"));
  QTest::qWait(40);
  QQuickItem* hosted = other.create(
      QStringLiteral("views/widgets/SearchView"),
      {{QStringLiteral("initialText"), QStringLiteral("mine")},
       {QStringLiteral("changeCallback"), QVariant::fromValue(other.engine().evaluate(QStringLiteral("(t => t)")))}});
  ASSERT_NE(hosted, nullptr);
  EXPECT_EQ(hosted->property("text").toString(), QStringLiteral("mine"));
}

TEST_F(SearchViewTest, CategoryModeLeadsWithTheIconAndEndsWithTheCross) {
  for (const bool categoryMode : {true, false}) {
    SCOPED_TRACE(categoryMode ? "category filter" : "search page");
    QmlHost host{m_env.services()};
    QQuickItem* item = host.create(
        QStringLiteral("views/widgets/SearchView"),
        {{QStringLiteral("categoryMode"), categoryMode},
         {QStringLiteral("initialText"), QStringLiteral("x")},
         {QStringLiteral("changeCallback"), QVariant::fromValue(host.engine().evaluate(QStringLiteral("(t => t)")))}});
    ASSERT_NE(item, nullptr);
    QTest::qWait(30);
    QQuickItem* icon = QmlHost::find(item, QStringLiteral("searchIcon"), true);
    QQuickItem* cross = QmlHost::find(item, QStringLiteral("searchClear"), true);
    QQuickItem* input = QmlHost::find(item, QStringLiteral("searchInput"));
    ASSERT_TRUE(icon && cross && input);
    const qreal iconX = QmlHost::centre(icon).x(), crossX = QmlHost::centre(cross).x();
    const qreal inputX = QmlHost::centre(input).x();
    if (categoryMode) {
      EXPECT_LT(iconX, inputX);
      EXPECT_GT(crossX, inputX);
    } else {
      EXPECT_LT(crossX, inputX);
      EXPECT_GT(iconX, inputX);
    }
  }
}

TEST_F(SearchViewTest, FinishingTheEntryLetsGoOfTheFocus) {
  QQuickItem* item = field({{QStringLiteral("contentType"), QStringLiteral("movie")}});
  ASSERT_NE(item, nullptr);
  QQuickItem* input = QmlHost::find(item, QStringLiteral("searchInput"));
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(waitUntil([&] { return input->hasActiveFocus(); }));
  QSignalSpy finished(item, SIGNAL(finished()));
  QTest::keyClick(&m_host.window(), Qt::Key_Return);
  EXPECT_EQ(finished.size(), 1);
  EXPECT_FALSE(input->hasActiveFocus());
}
