#include "platform/media/VideoView.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml>

#include "platform/media/MpvCore.h"
#include "platform/media/MpvNames.h"
#include "platform/media/MpvRenderContext.h"
#include "platform/media/ThreadRelay.h"

namespace {

// mpv sizes subtitles in "scaled pixels": pixels of a 720-pixel-high picture area, scaled with the
// real height. The view's sizes are logical pixels, so they are converted for the current height.
constexpr double kMpvReferenceHeight = 720.0;

// When another OpenGL context holds the core's render context, try again after this long.
constexpr int kRenderContextRetryMs = 100;

QString mpvColor(const QColor& color) {
  return color.name(QColor::HexArgb);
}

}  // namespace

// Lives on the scene graph's render thread. It holds the core only through the render context's
// owner, the core itself, so the render context is always freed before its core.
//
// The GUI thread waits while synchronize() runs, so that step only takes note of what to draw: the
// render context of a core the view has let go of is freed in render(), when the GUI thread runs on.
// Letting go of the last reference to a core never waits for mpv either (MpvCore terminates it on a
// thread of its own).
class VideoRenderer : public QQuickFramebufferObject::Renderer {
 public:
  explicit VideoRenderer(const VideoView* view) : m_view(const_cast<VideoView*>(view)) {}
  ~VideoRenderer() override { releaseContext(); }

  void synchronize(QQuickFramebufferObject* item) override {
    // The GUI thread is blocked here: reading the view is safe.
    auto* view = static_cast<VideoView*>(item);
    m_relay = view->relay();
    m_wanted = view->coreForRenderer();
  }

  QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
    return new QOpenGLFramebufferObject(size);
  }

  void render() override {
    if (m_wanted != m_core) {
      releaseContext();
      m_core = m_wanted;
    }
    if (m_core && !m_context) acquireContext();
    QOpenGLFramebufferObject* target = framebufferObject();
    if (!m_context) {
      // Nothing to draw (yet): black, like the bars around a picture.
      QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
      gl->glClearColor(0, 0, 0, 1);
      gl->glClear(GL_COLOR_BUFFER_BIT);
      return;
    }
    const bool newFrame = m_context->render(target->handle(), target->width(), target->height());
    // mpv leaves its own OpenGL state behind; the scene graph expects its defaults.
    QQuickOpenGLUtils::resetOpenGLState();
    if (newFrame && m_relay) {
      VideoView* view = m_view;
      m_relay->post([view] { view->frameRendered(); });
    }
  }

 private:
  void acquireContext() {
    m_context = m_core->renderContextForCurrentGl(m_core);
    if (!m_relay) return;
    VideoView* view = m_view;
    if (!m_context) {
      m_relay->post([view] { view->renderContextUnavailable(); });
      return;
    }
    m_context->addListener(m_relay);
    m_relay->post([view] { view->renderContextReady(); });
  }

  void releaseContext() {
    if (m_context && m_relay) m_context->removeListener(m_relay);
    m_context.reset();  // frees mpv's render context when no other view shares it
  }

  VideoView* m_view;  // dereferenced only on the GUI thread, through the relay
  std::shared_ptr<ThreadRelay> m_relay;
  std::shared_ptr<MpvCore> m_wanted;            // the view's core at the last synchronisation
  std::shared_ptr<MpvCore> m_core;              // the core drawn
  std::shared_ptr<MpvRenderContext> m_context;  // declared last: released before the cores
};

VideoView::VideoView(QQuickItem* parent)
    : QQuickFramebufferObject(parent), m_relay(std::make_shared<ThreadRelay>(this)), m_screenSaver(this) {
  connect(this, &QQuickItem::windowChanged, this, &VideoView::onWindowChanged);
  connect(this, &QQuickItem::visibleChanged, this, [this] {
    updateScreenAwake();
    updatePendingOutput();
  });
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &VideoView::onApplicationStateChanged);
  connect(&m_screenSaver, &ScreenSaverInhibitor::inhibitedChanged, this, &VideoView::screenKeptAwakeChanged);
  // Made with a parent item, the view is in its window already: windowChanged came before the
  // connection above.
  if (window()) onWindowChanged(window());
}

VideoView::~VideoView() {
  // From here on, callbacks of mpv and of the render thread no longer reach this object.
  m_relay->detach();
  setPlayer(nullptr);
}

void VideoView::registerQmlTypes() {
  qmlRegisterType<VideoView>("Norvane.Media", 1, 0, "VideoView");
  qmlRegisterUncreatableType<MediaPlayer>("Norvane.Media", 1, 0, "MediaPlayer",
                                          QStringLiteral("media players are made by the pages that play"));
}

QQuickFramebufferObject::Renderer* VideoView::createRenderer() const {
  return new VideoRenderer(this);
}

std::shared_ptr<MpvCore> VideoView::coreForRenderer() const {
  return m_player ? m_player->core() : nullptr;
}

void VideoView::setPlayer(MediaPlayer* player) {
  if (player == m_player) return;
  for (const auto& connection : m_playerConnections) disconnect(connection);
  m_playerConnections.clear();
  if (m_player) m_player->setVideoOutputPending(this, false);
  m_player = player;
  m_hasRenderContext = false;
  if (m_player) {
    auto screenAwake = [this] { updateScreenAwake(); };
    m_playerConnections = {
        connect(m_player, &MediaPlayer::playingChanged, this, screenAwake),
        connect(m_player, &MediaPlayer::videoSizeChanged, this, screenAwake),
        connect(m_player, &MediaPlayer::disposed, this, [this] { setPlayer(nullptr); }),
    };
    applyPictureOptions();
    applySubtitleStyle();
  }
  updatePendingOutput();
  updateScreenAwake();
  update();
  emit playerChanged();
}

void VideoView::renderContextReady() {
  if (!m_player) return;
  m_hasRenderContext = true;
  m_player->setVideoOutputPending(this, false);
  m_player->videoOutputReady();
}

void VideoView::renderContextUnavailable() {
  // Another OpenGL context still holds the core's render context; it lets go when its view does.
  QTimer::singleShot(kRenderContextRetryMs, this, &QQuickItem::update);
}

void VideoView::frameRendered() {
  ++m_framesRendered;
  emit framesRenderedChanged();
}

void VideoView::applyPictureOptions() {
  if (!m_player) return;
  // Fit inside with black bars, and a cheap bilinear filter in every direction.
  m_player->setOption(mpvname::keepAspect, QLatin1String(mpvname::yes));
  m_player->setOption(mpvname::panscan, QStringLiteral("0"));
  m_player->setOption(mpvname::background, QStringLiteral("#000000"));
  m_player->setOption(mpvname::scale, QStringLiteral("bilinear"));
  m_player->setOption(mpvname::downscale, QStringLiteral("bilinear"));
  m_player->setOption(mpvname::chromaScale, QStringLiteral("bilinear"));
  m_player->setOption(mpvname::dither, QLatin1String(mpvname::no));
}

void VideoView::applySubtitleStyle() {
  if (!m_player) return;
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const qreal heightPx = height() * ratio;
  m_player->setOption(mpvname::subVisibility, QLatin1String(m_subtitlesVisible ? mpvname::yes : mpvname::no));
  m_player->setOption(mpvname::subColor, mpvColor(m_subtitleColor));
  m_player->setOption(mpvname::subBackColor, mpvColor(m_subtitleBackgroundColor));
  m_player->setOption(mpvname::subAlignX, QStringLiteral("center"));
  // The style applies to styled (ASS) subtitles as well, not only to plain text ones.
  m_player->setOption(mpvname::subAssOverride, QStringLiteral("force"));
  if (heightPx <= 0) return;  // sizes follow once the item has a height
  const qreal scale = kMpvReferenceHeight / heightPx * ratio;
  m_player->setOption(mpvname::subFontSize, QString::number(m_subtitleFontSize * scale, 'f', 2));
  m_player->setOption(mpvname::subMarginX, QString::number(qRound(m_subtitleSideMargin * scale)));
  m_player->setOption(mpvname::subMarginY, QString::number(qRound(m_subtitleBottomMargin * scale)));
}

void VideoView::setSubtitlesVisible(bool visible) {
  if (visible == m_subtitlesVisible) return;
  m_subtitlesVisible = visible;
  applySubtitleStyle();
  emit subtitleStyleChanged();
}

void VideoView::setSubtitleFontSize(qreal size) {
  if (size == m_subtitleFontSize || size <= 0) return;
  m_subtitleFontSize = size;
  applySubtitleStyle();
  emit subtitleStyleChanged();
}

void VideoView::setSubtitleColor(const QColor& color) {
  if (color == m_subtitleColor) return;
  m_subtitleColor = color;
  applySubtitleStyle();
  emit subtitleStyleChanged();
}

void VideoView::setSubtitleBackgroundColor(const QColor& color) {
  if (color == m_subtitleBackgroundColor) return;
  m_subtitleBackgroundColor = color;
  applySubtitleStyle();
  emit subtitleStyleChanged();
}

void VideoView::setSubtitleSideMargin(qreal margin) {
  if (margin == m_subtitleSideMargin || margin < 0) return;
  m_subtitleSideMargin = margin;
  applySubtitleStyle();
  emit subtitleStyleChanged();
}

void VideoView::setSubtitleBottomMargin(qreal margin) {
  if (margin == m_subtitleBottomMargin || margin < 0) return;
  m_subtitleBottomMargin = margin;
  applySubtitleStyle();
  emit subtitleStyleChanged();
}

void VideoView::setPauseInBackground(bool pause) {
  if (pause == m_pauseInBackground) return;
  m_pauseInBackground = pause;
  emit pauseInBackgroundChanged();
}

void VideoView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickFramebufferObject::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.height() != oldGeometry.height()) applySubtitleStyle();
}

void VideoView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickFramebufferObject::itemChange(change, value);
  if (change == ItemDevicePixelRatioHasChanged) applySubtitleStyle();
}

void VideoView::updateScreenAwake() {
  const bool showsVideo =
      m_player && m_player->playing() && m_player->width() > 0 && isVisible() && window() && window()->isVisible();
  if (showsVideo == m_screenSaver.wanted()) return;
  m_screenSaver.setInhibited(showsVideo);
  emit keepScreenAwakeChanged();
}

void VideoView::updatePendingOutput() {
  if (!m_player) return;
  // A view that will draw soon (it is shown in a window) holds loads back until its render context
  // exists; a hidden one does not.
  const bool drawsSoon = !m_hasRenderContext && isVisible() && window() && window()->isVisible();
  m_player->setVideoOutputPending(this, drawsSoon);
}

void VideoView::onWindowChanged(QQuickWindow* window) {
  disconnect(m_windowStateConnection);
  disconnect(m_windowVisibleConnection);
  if (window) {
    m_windowStateConnection = connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (state == Qt::WindowMinimized && m_pauseInBackground && m_player) m_player->pause();
    });
    m_windowVisibleConnection = connect(window, &QWindow::visibleChanged, this, [this] {
      updateScreenAwake();
      updatePendingOutput();
    });
  }
  applySubtitleStyle();
  updateScreenAwake();
  updatePendingOutput();
}

void VideoView::onApplicationStateChanged(Qt::ApplicationState state) {
  if (!m_pauseInBackground || !m_player) return;
  if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) m_player->pause();
}
