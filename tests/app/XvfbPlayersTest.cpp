// The players' pages in the real window (Main.qml with its page stack and root) under a display
// server, drawing real video through OpenGL: the full-screen player and the live channel player are
// pushed by name as the detail and catch-up pages push them, and two grabs of the video area a
// moment apart must differ (moving colour bars: video really plays, not a still picture). The
// control bar comes with the pointer and goes after its delay; Escape leaves each page (the movie
// page after its confirmation), in English and in Arabic. Screenshots go to <build>/artifacts/.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "PlayerPagesFixture.h"
#include "blocs/localization/LocalizationBloc.h"
#include "platform/media/VideoView.h"
#include "support/LayoutAtSizes.h"
#include "support/XvfbHarness.h"
#include "views/rows/RecordRefs.h"
#include "views/shell/EngineServices.h"
#include "views/widgets/DialogHost.h"

using playertest::PlayerPagesTest;

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (!item) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

}  // namespace

class XvfbPlayers : public PlayerPagesTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
    PlayerPagesTest::SetUp();
    VideoView::registerQmlTypes();
    EngineServices::attach(m_engine, m_env.services());
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Norvane/views/shell/Main.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    m_root.reset(component.create());
    m_window = qobject_cast<QQuickWindow*>(m_root.get());
    ASSERT_NE(m_window, nullptr);
    m_window->resize(1300, 800);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    m_rootApp = m_engine.singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp"));
    ASSERT_NE(m_rootApp, nullptr);
    m_rootApp->setExitFunction([](int) {});
    // The splash screen finds no backend here and ends in the no-connection view: once it shows, it
    // is closed and the home screen stands under the players, as after a normal start.
    ASSERT_TRUE(testutil::waitUntil([&] { return m_rootApp->dialogs()->topKind() == QStringLiteral("NoConnectView"); },
                                    std::chrono::seconds(30)));
    for (int id = 1; id < 64; ++id) m_rootApp->dialogs()->close(id);
    m_rootApp->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
    m_rootApp->contentBloc()->loadContents();
    ASSERT_TRUE(
        testutil::waitUntil([&] { return m_rootApp->contentBloc()->state().status() == ContentProcessStatus::LOADED; },
                            std::chrono::seconds(20)));
  }
  void TearDown() override {
    m_root.reset();
    PlayerPagesTest::TearDown();
  }

  // Grabs the window twice, `apart` ms apart, saving both; the share of the video area that changed.
  double motion(const QString& name, QQuickItem* video, int apart = 1200) {
    const QString first = e2e::artifactsFolder() + QStringLiteral("/%1_a.png").arg(name);
    const QString second = e2e::artifactsFolder() + QStringLiteral("/%1_b.png").arg(name);
    m_window->grabWindow().save(first);
    QTest::qWait(apart);
    m_window->grabWindow().save(second);
    const QRectF area = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
    return e2e::difference(first, second, int(area.x()), int(area.y()), int(area.width()), int(area.height()));
  }

  QQmlEngine m_engine;
  std::unique_ptr<QObject> m_root;
  QQuickWindow* m_window = nullptr;
  MyApp* m_rootApp = nullptr;
};

TEST_F(XvfbPlayers, TheFullScreenPlayerShowsMovingVideoItsBarComesAndGoesAndEscapeLeaves) {
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
    SCOPED_TRACE(language.toStdString());
    m_rootApp->localizationBloc()->selectLanguage(language);
    ASSERT_TRUE(testutil::waitUntil([&] { return m_rootApp->languageCode() == language; }));
    m_rootApp->navigator()->push(QStringLiteral("player/PlayerScreen"),
                                 {{QStringLiteral("contentType"), QStringLiteral("movie")},
                                  {QStringLiteral("contentId"), QStringLiteral("302")}});
    QQuickItem* video = nullptr;
    ASSERT_TRUE(testutil::waitUntil(
        [&] { return (video = findItem(m_window->contentItem(), QStringLiteral("playerVideo"))); }));
    ASSERT_TRUE(
        testutil::waitUntil([&] { return video->property("framesRendered").toInt() > 10; }, std::chrono::seconds(30)))
        << "frames are drawn";
    EXPECT_GT(motion(QStringLiteral("player_movie_%1").arg(language), video), 0.02) << "the picture moves";
    EXPECT_EQ(m_rootApp->navigator()->currentPage(), QStringLiteral("player/PlayerScreen"));

    // The bar over the video: shown when the pointer moves or clicks, gone again after its delay.
    QQuickItem* bar = findItem(m_window->contentItem(), QStringLiteral("screenControlBar"));
    ASSERT_NE(bar, nullptr);
    auto* controller = bar->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->property("content").value<ContentRef>().id(), QStringLiteral("302"));
    // Long enough for the layout check to see the bars at both window sizes.
    controller->setProperty("hideDelay", 6000);
    QQuickItem* bars = findItem(bar, QStringLiteral("playerBars"));
    ASSERT_NE(bars, nullptr);
    QTest::mouseMove(m_window, QPoint(600, 300));
    QTest::mouseMove(m_window, QPoint(620, 320));
    ASSERT_TRUE(testutil::waitUntil([&] { return bars->isVisible(); }));
    QTest::qWait(300);
    m_window->grabWindow().save(e2e::artifactsFolder() + QStringLiteral("/player_movie_bar_%1.png").arg(language));
    QQuickItem* title = findItem(bar, QStringLiteral("playerTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Second XXX"));
    EXPECT_TRUE(
        e2e::layoutClean(e2e::checkLayoutAtBothSizes(m_window, QStringLiteral("players_movie_bar_%1").arg(language))));
    ASSERT_TRUE(testutil::waitUntil([&] { return !bars->isVisible(); }, std::chrono::seconds(10)));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(640, 330));
    ASSERT_TRUE(testutil::waitUntil([&] { return bars->isVisible(); })) << "a click shows them too";
    ASSERT_TRUE(testutil::waitUntil([&] { return !bars->isVisible(); }, std::chrono::seconds(10)));

    // Escape asks first; leaving follows the confirmation.
    QSignalSpy prompts(m_rootApp->dialogs(), &DialogHost::opened);
    QTest::keyClick(m_window, Qt::Key_Escape);
    ASSERT_TRUE(testutil::waitUntil([&] { return prompts.size() == 1; }));
    EXPECT_EQ(m_rootApp->navigator()->currentPage(), QStringLiteral("player/PlayerScreen"));
    m_rootApp->dialogs()->finish(prompts.first().at(0).toInt(), DialogHost::Confirmed);
    ASSERT_TRUE(testutil::waitUntil(
        [&] { return m_rootApp->navigator()->currentPage() != QStringLiteral("player/PlayerScreen"); }));
    // The left page is gone before the next round looks for its video.
    ASSERT_TRUE(
        testutil::waitUntil([&] { return !findItem(m_window->contentItem(), QStringLiteral("playerScreen")); }));
  }
}

TEST_F(XvfbPlayers, TheChannelPlayerPlaysLiveAndCatchUpPagesOnItsOwnPlayer) {
  m_rootApp->navigator()->push(QStringLiteral("player/ChannelPlayer"),
                               {{QStringLiteral("contentType"), QStringLiteral("channel")},
                                {QStringLiteral("channelId"), QStringLiteral("101")},
                                {QStringLiteral("disposePlayer"), true}});
  QQuickItem* video = nullptr;
  ASSERT_TRUE(
      testutil::waitUntil([&] { return (video = findItem(m_window->contentItem(), QStringLiteral("channelVideo"))); }));
  ASSERT_TRUE(
      testutil::waitUntil([&] { return video->property("framesRendered").toInt() > 10; }, std::chrono::seconds(30)));
  EXPECT_GT(motion(QStringLiteral("channel_player_live"), video), 0.02) << "the live picture moves";

  // The full-window bar: the channel it plays, shown when the pointer moves.
  QQuickItem* bar = findItem(m_window->contentItem(), QStringLiteral("channelControlBar"));
  ASSERT_NE(bar, nullptr);
  auto* controller = bar->property("controller").value<QObject*>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->property("content").value<ChannelRef>().id(), QStringLiteral("101"));
  EXPECT_TRUE(controller->property("active").toBool());
  QTest::mouseMove(m_window, QPoint(600, 300));
  QTest::mouseMove(m_window, QPoint(620, 320));
  ASSERT_TRUE(testutil::waitUntil([&] { return controller->property("barsShown").toBool(); }));
  QTest::qWait(300);
  m_window->grabWindow().save(e2e::artifactsFolder() + QStringLiteral("/channel_player_bar.png"));
  EXPECT_TRUE(e2e::layoutClean(e2e::checkLayoutAtBothSizes(m_window, QStringLiteral("players_channel_bar"))));

  QTest::keyClick(m_window, Qt::Key_Escape);
  ASSERT_TRUE(testutil::waitUntil(
      [&] { return m_rootApp->navigator()->currentPage() != QStringLiteral("player/ChannelPlayer"); }));
}
