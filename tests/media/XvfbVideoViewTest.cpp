// Video drawn for real: these cases need a display server with OpenGL. CTest runs them under their
// own Xvfb (media.Xvfb); the headless runs leave them out. Screenshots go to <build>/artifacts/.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <mutex>
#include <thread>

#include "MediaFixture.h"
#include "platform/media/MpvNames.h"
#include "platform/media/MpvRenderContext.h"
#include "platform/media/VideoView.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

bool isBlack(QRgb pixel) {
  return qRed(pixel) < 20 && qGreen(pixel) < 20 && qBlue(pixel) < 20;
}

bool near(QRgb pixel, const QColor& color, int tolerance = 40) {
  return std::abs(qRed(pixel) - color.red()) <= tolerance && std::abs(qGreen(pixel) - color.green()) <= tolerance &&
         std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

struct Region {
  int blackPixels = 0;
  int pixels = 0;
  int distinctColours = 0;
};

Region survey(const QImage& image, const QRect& area) {
  Region region;
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ++region.pixels;
      if (isBlack(pixel)) ++region.blackPixels;
      colours.insert(pixel & 0xF0F0F0);  // coarse, so noise does not count as colour
    }
  }
  region.distinctColours = colours.size();
  return region;
}

QString saveArtifact(const QImage& image, const QString& name) {
  const QString folder = QStringLiteral(NORVANE_BINARY_DIR "/artifacts");
  QDir().mkpath(folder);
  const QString file = folder + QLatin1Char('/') + name;
  image.save(file);
  return file;
}

MediaPlayer::Configuration drawing() {
  MediaPlayer::Configuration configuration;
  configuration.audioOutput = QStringLiteral("null");
  return configuration;
}

}  // namespace

class XvfbVideoView : public MediaFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      GTEST_SKIP() << "needs a display server with OpenGL; CTest runs these under xvfb-run (media.Xvfb)";
    }
    MediaFixture::SetUp();
  }

  // A shown window of the given size with a VideoView filling it.
  VideoView* showView(int width, int height) {
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::darkGray);  // not black, so black bars are the view's own
    m_window->resize(width, height);
    auto* view = new VideoView(m_window->contentItem());
    view->setSize(QSizeF(width, height));
    m_window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    return view;
  }

  QImage grab() { return m_window->grabWindow(); }

  std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(XvfbVideoView, ShowsRealFramesFittedInsideWithBlackBars) {
  MediaPlayer player(drawing());
  VideoView* view = showView(640, 480);
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 10; }, 10s)) << view->framesRendered();

  const QImage first = grab();
  const QString saved = saveArtifact(first, QStringLiteral("video-frame.png"));
  ASSERT_EQ(first.size(), QSize(640, 480));
  // 16:9 inside 4:3: the picture is 640x360 in the middle, black bars of 60 above and below.
  const Region top = survey(first, QRect(0, 0, 640, 54));
  const Region bottom = survey(first, QRect(0, 426, 640, 54));
  const Region picture = survey(first, QRect(0, 66, 640, 348));
  EXPECT_EQ(top.blackPixels, top.pixels) << saved.toStdString();
  EXPECT_EQ(bottom.blackPixels, bottom.pixels) << saved.toStdString();
  EXPECT_LT(picture.blackPixels, picture.pixels / 5) << saved.toStdString();
  EXPECT_GE(picture.distinctColours, 8) << saved.toStdString();

  // The picture moves.
  const int frames = view->framesRendered();
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= frames + 10; }, 10s));
  const QImage later = grab();
  EXPECT_NE(later.copy(0, 66, 640, 348), first.copy(0, 66, 640, 348));
}

TEST_F(XvfbVideoView, DrawsSubtitlesInTheGivenStyle) {
  MediaPlayer player(drawing());
  VideoView* view = showView(640, 360);
  const QColor text(255, 0, 255);
  const QColor box(32, 64, 192);
  view->setSubtitleColor(text);
  view->setSubtitleBackgroundColor(box);
  view->setSubtitleFontSize(40);
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/tracks.mkv")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(player.setSubtitleTrack(QStringLiteral("1")));
  ASSERT_TRUE(waitUntil([&] { return player.position() > 1500; }, 10s));
  player.pause();
  QTest::qWait(700);
  const QImage shown = grab();
  saveArtifact(shown, QStringLiteral("video-subtitles.png"));

  view->setSubtitlesVisible(false);
  QTest::qWait(700);
  const QImage hidden = grab();
  saveArtifact(hidden, QStringLiteral("video-subtitles-hidden.png"));
  ASSERT_EQ(shown.size(), hidden.size());

  // What the subtitle adds: a box in the background colour with text in the text colour, centred
  // near the bottom (which also shows the picture is not upside down).
  QRect changed;
  int textPixels = 0;
  int boxPixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = shown.pixel(x, y);
      const QRgb b = hidden.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60) continue;
      changed |= QRect(x, y, 1, 1);
      if (near(a, text)) ++textPixels;
      if (near(a, box, 30)) ++boxPixels;
    }
  }
  ASSERT_FALSE(changed.isEmpty()) << "no subtitle drawn";
  EXPECT_GT(changed.top(), shown.height() / 2) << "subtitle at y " << changed.top();
  EXPECT_LT(changed.bottom(), shown.height() - 8);
  EXPECT_NEAR(changed.center().x(), shown.width() / 2, 40);
  EXPECT_GE(changed.height(), 25);
  EXPECT_LE(changed.height(), 100);
  EXPECT_GT(textPixels, 100);
  EXPECT_GT(boxPixels, 500);
}

TEST_F(XvfbVideoView, ZappingKeepsThePlayerAndItsRenderContext) {
  MediaPlayer player(drawing());
  VideoView* view = showView(480, 270);
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 5; }, 10s));
  const int contexts = MpvRenderContext::createdCount();
  const int cores = MpvCore::createdCount();
  const int outputs = player.videoOutputsReady();
  EXPECT_EQ(outputs, 1);

  for (const char* next : {"/clip.mp4", "/live.ts", "/clip.ts"}) {
    player.open(url(QString::fromLatin1(next)));
    ASSERT_TRUE(waitPlaying(player)) << next;
    const int frames = view->framesRendered();
    ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= frames + 5; }, 10s)) << next;
  }
  EXPECT_EQ(MpvRenderContext::createdCount(), contexts);
  EXPECT_EQ(MpvCore::createdCount(), cores);
  EXPECT_EQ(player.videoOutputsReady(), outputs);
}

TEST_F(XvfbVideoView, OpenRightAfterTheViewStillGetsThePicture) {
  // Opened in the same breath as the view is shown: the load waits for the render context.
  MediaPlayer player(drawing());
  VideoView* view = showView(320, 180);
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 5; }, 10s));
  EXPECT_EQ(mpvText(player, mpvname::videoId), QStringLiteral("1"));

  // A view that comes after the load brings the picture back too.
  MediaPlayer early(drawing());
  early.open(url(QStringLiteral("/clip.mp4")));
  ASSERT_TRUE(waitPlaying(early));
  ASSERT_TRUE(waitUntil([&] { return mpvText(early, mpvname::videoId) == QStringLiteral("no"); }, 5s));
  view->setPlayer(&early);
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 10; }, 10s));
  EXPECT_TRUE(waitUntil([&] { return mpvText(early, mpvname::videoId) == QStringLiteral("1"); }, 5s));
  // The picture follows the video track by a frame or two (longer on a busy machine): wait for it,
  // bounded, rather than grabbing the instant the track is back.
  Region picture;
  EXPECT_TRUE(waitUntil(
      [&] {
        picture = survey(grab(), QRect(0, 0, 320, 180));
        return picture.blackPixels < picture.pixels / 5;
      },
      5s))
      << picture.blackPixels << " of " << picture.pixels << " pixels black";
}

TEST_F(XvfbVideoView, DisposingThePlayerFirstBlanksTheView) {
  auto player = std::make_unique<MediaPlayer>(drawing());
  VideoView* view = showView(320, 180);
  view->setPlayer(player.get());
  player->open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(*player));
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 5; }, 10s));
  std::weak_ptr<MpvCore> core = player->core();

  player->dispose();
  EXPECT_EQ(view->player(), nullptr);
  // The renderer lets go of its render context, and with it the last hold on the core.
  ASSERT_TRUE(waitUntil([&] { return core.expired(); }, 5s));
  player.reset();
  QTest::qWait(200);
  const Region area = survey(grab(), QRect(0, 0, 320, 180));
  EXPECT_EQ(area.blackPixels, area.pixels);
}

// The renderer may hold the last reference to the core; mpv is still never shut down on the render
// thread (the GUI thread waits for it while it synchronises) nor on the GUI thread.
TEST_F(XvfbVideoView, TeardownTerminatesMpvOffTheGuiAndRenderThreads) {
  for (bool viewFirst : {false, true}) {
    SCOPED_TRACE(viewFirst ? "view removed first" : "player disposed first");
    auto player = std::make_unique<MediaPlayer>(drawing());
    VideoView* view = showView(320, 180);
    std::mutex lock;
    std::thread::id renderThread;
    QObject::connect(
        m_window.get(), &QQuickWindow::beforeRendering, m_window.get(),
        [&] {
          std::lock_guard guard(lock);
          renderThread = std::this_thread::get_id();
        },
        Qt::DirectConnection);
    view->setPlayer(player.get());
    player->open(url(QStringLiteral("/clip.ts")));
    ASSERT_TRUE(waitPlaying(*player));
    ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 5; }, 10s));
    const int terminated = MpvCore::terminatedCount();

    if (viewFirst) {
      delete view;
      m_window->update();
      QTest::qWait(100);
      player.reset();
    } else {
      player.reset();  // disposed with it; the renderer still holds the core until it lets go
      m_window->update();
    }
    ASSERT_TRUE(waitUntil([&] { return MpvCore::terminatedCount() > terminated; }, 10s));
    std::lock_guard guard(lock);
    EXPECT_NE(MpvCore::lastTerminationThread(), renderThread);
    EXPECT_NE(MpvCore::lastTerminationThread(), std::this_thread::get_id());
    m_window.reset();
  }
}

TEST_F(XvfbVideoView, RemovingTheViewFirstKeepsThePlayerGoing) {
  MediaPlayer player(drawing());
  VideoView* view = showView(320, 180);
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(waitUntil([&] { return view->framesRendered() >= 5; }, 10s));
  std::weak_ptr<MpvCore> core = player.core();

  delete view;
  m_window->update();
  const qint64 at = player.position();
  ASSERT_TRUE(waitUntil([&] { return player.position() > at + 1000; }, 10s));
  EXPECT_FALSE(core.expired());

  // And the window going away with a view that draws is as safe.
  VideoView* second = new VideoView(m_window->contentItem());
  second->setSize(QSizeF(320, 180));
  second->setPlayer(&player);
  ASSERT_TRUE(waitUntil([&] { return second->framesRendered() >= 5; }, 10s));
  m_window.reset();
  ASSERT_TRUE(waitPlaying(player));
  player.dispose();
  EXPECT_TRUE(core.expired());
}

TEST_F(XvfbVideoView, WantsTheScreenAwakeOnlyWhileVideoPlays) {
  MediaPlayer player(drawing());
  VideoView* view = showView(320, 180);
  QSignalSpy wishes(view, &VideoView::keepScreenAwakeChanged);
  EXPECT_FALSE(view->keepScreenAwake());
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(waitUntil([&] { return view->keepScreenAwake(); }, 5s));
  player.pause();
  EXPECT_FALSE(view->keepScreenAwake());
  player.play();
  ASSERT_TRUE(waitUntil([&] { return view->keepScreenAwake(); }, 5s));
  m_window->hide();
  EXPECT_FALSE(view->keepScreenAwake());
  // Whether the platform granted it depends on the desktop; here only the wish is checked.
  EXPECT_GE(wishes.count(), 4);
}

TEST_F(XvfbVideoView, MinimisingPausesAndDoesNotResume) {
  MediaPlayer player(drawing());
  VideoView* view = showView(320, 180);
  view->setPlayer(&player);
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  m_window->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(waitUntil([&] { return !player.playing(); }, 3s));
  m_window->setWindowState(Qt::WindowNoState);
  QTest::qWait(500);
  EXPECT_FALSE(player.playing());

  // A view told not to pause in the background keeps playing.
  view->setPauseInBackground(false);
  player.play();
  ASSERT_TRUE(waitPlaying(player));
  m_window->setWindowState(Qt::WindowMinimized);
  QTest::qWait(500);
  EXPECT_TRUE(player.playing());
}
