#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QQuickFramebufferObject>
#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/media/ScreenSaverInhibitor.h"

class MpvCore;
class ThreadRelay;

// Draws a MediaPlayer in Qt Quick through mpv's OpenGL render API: the picture fits inside the
// item with black bars, scaled with a cheap bilinear filter, with subtitles in the given style.
// While its player plays video in a visible window it keeps the screen awake, and it pauses the
// player when the application goes to the background (it does not resume on its own).
//
// Needs the OpenGL scene graph: QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL) before
// the first window exists. The view and its player can be destroyed in either order.
class VideoView : public QQuickFramebufferObject {
  Q_OBJECT
  Q_PROPERTY(MediaPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
  Q_PROPERTY(bool subtitlesVisible READ subtitlesVisible WRITE setSubtitlesVisible NOTIFY subtitleStyleChanged)
  Q_PROPERTY(qreal subtitleFontSize READ subtitleFontSize WRITE setSubtitleFontSize NOTIFY subtitleStyleChanged)
  Q_PROPERTY(QColor subtitleColor READ subtitleColor WRITE setSubtitleColor NOTIFY subtitleStyleChanged)
  Q_PROPERTY(QColor subtitleBackgroundColor READ subtitleBackgroundColor WRITE setSubtitleBackgroundColor NOTIFY
                 subtitleStyleChanged)
  Q_PROPERTY(qreal subtitleSideMargin READ subtitleSideMargin WRITE setSubtitleSideMargin NOTIFY subtitleStyleChanged)
  Q_PROPERTY(
      qreal subtitleBottomMargin READ subtitleBottomMargin WRITE setSubtitleBottomMargin NOTIFY subtitleStyleChanged)
  Q_PROPERTY(bool pauseInBackground READ pauseInBackground WRITE setPauseInBackground NOTIFY pauseInBackgroundChanged)
  Q_PROPERTY(bool keepScreenAwake READ keepScreenAwake NOTIFY keepScreenAwakeChanged)
  Q_PROPERTY(bool screenKeptAwake READ screenKeptAwake NOTIFY screenKeptAwakeChanged)
  Q_PROPERTY(int framesRendered READ framesRendered NOTIFY framesRenderedChanged)

 public:
  explicit VideoView(QQuickItem* parent = nullptr);
  ~VideoView() override;

  // Makes VideoView (and MediaPlayer, as a type QML can hold) known to QML as "Norvane.Media" 1.0.
  static void registerQmlTypes();

  Renderer* createRenderer() const override;

  MediaPlayer* player() const { return m_player; }
  void setPlayer(MediaPlayer* player);

  // Subtitle style; sizes and margins in logical pixels of this item.
  bool subtitlesVisible() const { return m_subtitlesVisible; }
  void setSubtitlesVisible(bool visible);
  qreal subtitleFontSize() const { return m_subtitleFontSize; }
  void setSubtitleFontSize(qreal size);
  QColor subtitleColor() const { return m_subtitleColor; }
  void setSubtitleColor(const QColor& color);
  QColor subtitleBackgroundColor() const { return m_subtitleBackgroundColor; }
  void setSubtitleBackgroundColor(const QColor& color);
  qreal subtitleSideMargin() const { return m_subtitleSideMargin; }
  void setSubtitleSideMargin(qreal margin);
  qreal subtitleBottomMargin() const { return m_subtitleBottomMargin; }
  void setSubtitleBottomMargin(qreal margin);

  bool pauseInBackground() const { return m_pauseInBackground; }
  void setPauseInBackground(bool pause);

  // Whether the view wants the screen kept awake (its player plays video in a visible window), and
  // whether the platform has granted it.
  bool keepScreenAwake() const { return m_screenSaver.wanted(); }
  bool screenKeptAwake() const { return m_screenSaver.inhibited(); }

  // Video frames drawn so far (new pictures, not redraws).
  int framesRendered() const { return m_framesRendered; }

 signals:
  void playerChanged();
  void subtitleStyleChanged();
  void pauseInBackgroundChanged();
  void keepScreenAwakeChanged();
  void screenKeptAwakeChanged();
  void framesRenderedChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  friend class VideoRenderer;

  // Read by the renderer while the GUI thread is blocked in the scene graph's sync.
  std::shared_ptr<MpvCore> coreForRenderer() const;
  const std::shared_ptr<ThreadRelay>& relay() const { return m_relay; }

  void renderContextReady();
  void renderContextUnavailable();
  void frameRendered();
  void applyPictureOptions();
  void applySubtitleStyle();
  void updateScreenAwake();
  void updatePendingOutput();
  void onWindowChanged(QQuickWindow* window);
  void onApplicationStateChanged(Qt::ApplicationState state);

  QPointer<MediaPlayer> m_player;
  QList<QMetaObject::Connection> m_playerConnections;
  QMetaObject::Connection m_windowStateConnection;
  QMetaObject::Connection m_windowVisibleConnection;
  std::shared_ptr<ThreadRelay> m_relay;
  ScreenSaverInhibitor m_screenSaver;
  bool m_hasRenderContext = false;

  bool m_subtitlesVisible = true;
  qreal m_subtitleFontSize = 40;
  QColor m_subtitleColor = QColor(255, 255, 255);
  QColor m_subtitleBackgroundColor = QColor(0, 0, 0, 0xDD);
  qreal m_subtitleSideMargin = 16;
  qreal m_subtitleBottomMargin = 24;
  bool m_pauseInBackground = true;
  int m_framesRendered = 0;
};
