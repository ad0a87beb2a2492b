// The control bar drawn over real video, in English and in Arabic (mirrored). Needs a display
// server with OpenGL: CTest runs Xvfb* cases under xvfb-run. Screenshots go to <build>/artifacts/.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "AppTestEnv.h"
#include "QmlHost.h"
#include "app/LayoutProbe.h"
#include "media/MediaFixture.h"
#include "platform/media/VideoView.h"
#include "support/XvfbHarness.h"
#include "views/rows/RecordRefs.h"
#include "views/shell/EngineServices.h"
#include "views/shell/MyApp.h"

using namespace std::chrono_literals;
using apptest::QmlHost;
using testutil::waitUntil;

namespace {

// The player page in small: the video and the bar over it, mirrored like the program's window.
const QByteArray kHost = R"(
import QtQuick
import Norvane
import Norvane.Media
Item {
    id: page
    property QtObject player: null
    property string contentType: "movie"
    property var content: null
    LayoutMirroring.enabled: MyApp.rightToLeft
    LayoutMirroring.childrenInherit: true
    Rectangle { anchors.fill: parent; color: "black" }
    VideoView { anchors.fill: parent; player: page.player }
    PlayerControlBar {
        objectName: "bar"
        anchors.fill: parent
        player: page.player
        contentType: page.contentType
        content: page.content
    }
}
)";

// Makes the folder on first use. A picture of the same name is replaced, and one that cannot be
// written does not fail the test.
QString saveArtifact(const QImage& image, const QString& name) {
  const QString folder = QStringLiteral(NORVANE_BINARY_DIR "/artifacts");
  QDir().mkpath(folder);
  const QString file = folder + QLatin1Char('/') + name;
  image.save(file);
  return file;
}

// GoogleTest builds a new fixture for each test, so m_env is constructed anew every time, before
// SetUp runs.
class XvfbControlBar : public MediaFixture {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, so under another Qt platform plugin neither the media set-up
    // nor the test body runs.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs a display server with OpenGL; CTest runs these under xvfb-run";
    MediaFixture::SetUp();
    ASSERT_TRUE(m_env.ready());
    // A function's static is initialised once per process, so the QML types are registered once
    // however many tests use the fixture.
    static const bool registered = [] {
      VideoView::registerQmlTypes();
      return true;
    }();
    (void)registered;
  }
  apptest::AppEnv m_env;
};

}  // namespace

// Each pass builds its own engine, player, window and page, picks the language, plays the clip,
// then compares item positions with the expected direction.
TEST_F(XvfbControlBar, BarOverVideoFollowsTheLanguagesDirection) {
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
    SCOPED_TRACE(language.toStdString());
    // Declared first so that it is destroyed last: when an ASSERT leaves early, the page goes
    // before the window and the player, and the engine after them all.
    QQmlEngine engine;
    EngineServices::attach(engine, m_env.services());
    engine.addImportPath(QStringLiteral("qrc:/"));
    MediaPlayer::Configuration drawing;
    drawing.audioOutput = QStringLiteral("null");
    MediaPlayer player(drawing);
    auto movie = std::make_shared<ContentModel>();
    movie->id = QStringLiteral("m1");
    movie->title = QStringLiteral("A Long Evening at the Harbour");

    // The language is chosen before the page is made, as in the program.
    QQmlComponent importer(&engine);
    // Only the import matters here: it loads the Norvane module, so that qmlTypeId() below can
    // find MyApp.
    importer.setData("import QtQml\nimport Norvane\nQtObject {}", QUrl(QStringLiteral("qrc:/host/Import.qml")));
    std::unique_ptr<QObject>(importer.create());
    // The engine's own singleton, the same object whose rightToLeft the page's mirroring is bound
    // to.
    auto* app = engine.singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp"));
    ASSERT_NE(app, nullptr);
    app->localizationBloc()->selectLanguage(language);
    ASSERT_TRUE(waitUntil([&] { return app->languageCode() == language; }));

    QQuickWindow window;
    window.resize(1280, 720);
    QQmlComponent component(&engine);
    component.setData(kHost, QUrl(QStringLiteral("qrc:/host/ControlBarHost.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // "parent" sets the visual parent, which does not own the page; the unique_ptr does. Initial
    // properties are in place before the page's bindings are first evaluated.
    std::unique_ptr<QObject> page(component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue<QObject*>(window.contentItem())},
         {QStringLiteral("player"), QVariant::fromValue<QObject*>(&player)},
         {QStringLiteral("content"), QVariant::fromValue(ContentRef{movie})}}));
    auto* root = qobject_cast<QQuickItem*>(page.get());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    // The host's root item sets no size, and everything in it is anchored to it, so without this
    // the page would be 0 by 0.
    root->setSize(window.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    player.open(url(QStringLiteral("/clip.ts")));
    ASSERT_TRUE(waitPlaying(player));
    QQuickItem* bar = QmlHost::find(root, QStringLiteral("bar"));
    ASSERT_NE(bar, nullptr);
    QObject* controller = bar->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    // Two different points, so that the second is a real movement wherever the pointer was before.
    QTest::mouseMove(&window, QPoint(640, 300));
    QTest::mouseMove(&window, QPoint(650, 310));
    ASSERT_TRUE(waitUntil([&] { return controller->property("barsShown").toBool(); }));
    QTest::qWait(800);
    // The language is part of the name, so the Arabic pass does not overwrite the English picture.
    saveArtifact(window.grabWindow(), QStringLiteral("controlbar-%1.png").arg(language));
    // The bar's texts at the size it is laid out for (the real window's two sizes are the players
    // walk's).
    EXPECT_TRUE(e2e::layoutClean(
        e2e::checkLayout(LayoutProbe::snapshot(&window), QStringLiteral("controlbar_%1").arg(language))));

    // The layout flips with the language; the seek bar runs the way the language reads.
    QQuickItem* volume = QmlHost::find(root, QStringLiteral("volumeColumn"));
    QQuickItem* seek = QmlHost::find(root, QStringLiteral("seekBar"));
    QQuickItem* previous = QmlHost::find(root, QStringLiteral("previousButton"));
    QQuickItem* next = QmlHost::find(root, QStringLiteral("nextButton"));
    ASSERT_TRUE(volume && seek && previous && next);
    const bool rtl = language == QStringLiteral("ar");
    // Comparing with rtl covers both languages in one line; 640 is half the window's 1280. A
    // centre at x = 1200 gives true, which passes in Arabic and fails in English.
    EXPECT_EQ(QmlHost::centre(volume).x() > 640, rtl);
    EXPECT_EQ(QmlHost::centre(previous).x() > QmlHost::centre(next).x(), rtl);
    EXPECT_EQ(seek->property("mirrored").toBool(), rtl);

    // The side panel at the trailing edge.
    controller->setProperty("sidePanelOpen", true);
    QTest::qWait(400);
    QQuickItem* panel = QmlHost::find(root, QStringLiteral("sidePanel"));
    ASSERT_NE(panel, nullptr);
    // The test is the other way round from the volume's: a panel centred at x = 1100 gives false,
    // right for English, while Arabic needs it left of 640.
    EXPECT_EQ(QmlHost::centre(panel).x() < 640, rtl);
    saveArtifact(window.grabWindow(), QStringLiteral("controlbar-panel-%1.png").arg(language));
    EXPECT_TRUE(e2e::layoutClean(
        e2e::checkLayout(LayoutProbe::snapshot(&window), QStringLiteral("controlbar_panel_%1").arg(language))));
    controller->setProperty("sidePanelOpen", false);
    // The page's video and bar hold a pointer to the player, so the page goes first.
    page.reset();
    player.dispose();
    // Runs the event loop while the engine and window still exist, so that queued work is handled
    // before they go.
    QTest::qWait(50);
  }
}
