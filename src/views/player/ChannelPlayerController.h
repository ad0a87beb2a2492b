#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "models/ChannelModel.h"
#include "platform/media/MediaPlayer.h"
#include "views/rows/RecordRefs.h"
#include "views/shell/MyApp.h"

// Logic of the live channel player: it turns a channel (or, in catch-up form, the programme chosen
// in the content state) into a stream address, opens it with the stream user agent, plays or holds
// the player as the host asks, and answers the control bar's back, skip, retry, picture-mode,
// subtitle-size and aspect actions.
//
// The channels screen shows it twice on one player (the preview and the full-window view); the
// catch-up screen pushes it as a page of its own ("player/ChannelPlayer") with its own player.
//
// A build (any change of the inputs, a new catalogue, a guide answer) opens a stream only when the
// address differs from the one the player has, or when the monitor asked for a re-open: a stream
// still loading is never started over by a rebuild, and nothing is opened while playing is
// disabled (a black preview must not hold one of the panel's few connections).
class ChannelPlayerController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  // The host's player; when none is given by start(), the controller makes its own.
  Q_PROPERTY(MediaPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
  // "channel" for live TV, "program" for catch-up.
  Q_PROPERTY(QString contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
  Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY isActiveChanged)
  Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
  Q_PROPERTY(bool disposePlayer READ disposePlayer WRITE setDisposePlayer NOTIFY disposePlayerChanged)
  Q_PROPERTY(bool isPreview READ isPreview WRITE setIsPreview NOTIFY isPreviewChanged)
  Q_PROPERTY(bool playEnabled READ playEnabled WRITE setPlayEnabled NOTIFY playEnabledChanged)
  // Shown as a page of its own: leaving closes the page.
  Q_PROPERTY(bool isPage READ isPage WRITE setIsPage NOTIFY isPageChanged)

  Q_PROPERTY(bool catchUp READ catchUp NOTIFY contentTypeChanged)
  Q_PROPERTY(QString url READ url NOTIFY urlChanged)
  Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY channelChanged)
  Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY channelChanged)
  Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY channelChanged)
  // The channel as the control bar takes it (a channelRef), empty before one is resolved.
  Q_PROPERTY(QVariant channelRef READ channelRef NOTIFY channelChanged)
  // Playback held by the host (covered page, playing disabled): the monitor judges no stall then.
  Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)
  Q_PROPERTY(bool subtitlesShown READ subtitlesShown NOTIFY subtitleStyleChanged)
  Q_PROPERTY(qreal subtitleSize READ subtitleSize NOTIFY subtitleStyleChanged)
  Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleStyleChanged)
  Q_PROPERTY(QColor subtitleBackgroundColor READ subtitleBackgroundColor NOTIFY subtitleStyleChanged)
  Q_PROPERTY(bool aspect43 READ aspect43 NOTIFY aspectChanged)
  // Streams opened by this controller so far.
  Q_PROPERTY(int opens READ opens NOTIFY opened)

 public:
  static const QString kUnavailableProgram;

  explicit ChannelPlayerController(QObject* parent = nullptr);
  ~ChannelPlayerController() override;

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  MediaPlayer* player() const { return m_player; }
  void setPlayer(MediaPlayer* player);
  QString contentType() const { return m_catchUp ? QStringLiteral("program") : QStringLiteral("channel"); }
  void setContentType(const QString& type);
  bool isActive() const { return m_isActive; }
  void setIsActive(bool active);
  QString channelId() const { return m_channelId; }
  void setChannelId(const QString& id);
  bool disposePlayer() const { return m_disposePlayer; }
  void setDisposePlayer(bool dispose);
  bool isPreview() const { return m_isPreview; }
  void setIsPreview(bool preview);
  bool playEnabled() const { return m_playEnabled; }
  void setPlayEnabled(bool enabled);
  bool isPage() const { return m_isPage; }
  void setIsPage(bool page);
  // A channel record given directly (hosts in C++); it wins over channelId.
  void setChannel(const ChannelPtr& channel);
  ChannelPtr channel() const { return m_channel; }

  bool catchUp() const { return m_catchUp; }
  QString url() const { return m_url; }
  bool hasChannel() const { return m_channel != nullptr; }
  QString channelTitle() const { return m_channel ? m_channel->title : QString(); }
  QString channelIcon() const { return m_channel ? m_channel->icon : QString(); }
  QVariant channelRef() const { return m_channel ? QVariant::fromValue(ChannelRef{m_channel}) : QVariant(); }
  bool holding() const { return !(m_isActive && m_playEnabled); }
  bool subtitlesShown() const { return m_subtitlesShown; }
  qreal subtitleSize() const { return m_subtitleSize; }
  QColor subtitleColor() const { return m_subtitleColor; }
  QColor subtitleBackgroundColor() const { return m_subtitleBackgroundColor; }
  bool aspect43() const { return m_aspect43; }
  int opens() const { return m_opens; }
  // The catch-up programme now playing (index into the content state's programmes), -1 for none.
  int programIndex() const { return m_programIndex; }

  // Players made by the controller itself use this configuration (tests: a headless one).
  void setOwnPlayerConfiguration(const MediaPlayer::Configuration& configuration) {
    m_ownConfiguration = configuration;
  }

  // Once the inputs are set: takes or makes the player, reads the subtitle style, builds.
  Q_INVOKABLE void start();
  // One build: resolves the channel and its address, opens when it must, plays or holds.
  Q_INVOKABLE void refresh();

  // The control bar's actions.
  Q_INVOKABLE void goBack();
  Q_INVOKABLE void skip(bool next);
  Q_INVOKABLE void requestRetry();
  Q_INVOKABLE void setPictureMode(bool on);
  Q_INVOKABLE void setSubtitleSize(qreal size);
  Q_INVOKABLE void setAspect(bool fourThree);

 signals:
  void appChanged();
  void playerChanged();
  void contentTypeChanged();
  void isActiveChanged();
  void channelIdChanged();
  void disposePlayerChanged();
  void isPreviewChanged();
  void playEnabledChanged();
  void isPageChanged();
  void urlChanged();
  void channelChanged();
  void holdingChanged();
  void subtitleStyleChanged();
  void aspectChanged();
  void opened();
  // To the host: the user left, asked for the next/previous channel, the monitor asked for a
  // re-open, picture-in-picture was entered or left.
  void backRequested();
  void skipRequested(bool next);
  void retryRequested();
  void pictureModeRequested(bool on);

 private:
  ChannelPtr resolveChannel() const;
  QString addressFor(const ChannelPtr& channel) const;
  QString openedUrl() const;
  void applyPlayState(bool force);
  void onContentState();
  void connectPlayer();

  QPointer<MyApp> m_app;
  QPointer<MediaPlayer> m_player;
  MediaPlayer* m_ownPlayer = nullptr;
  MediaPlayer::Configuration m_ownConfiguration;
  QMetaObject::Connection m_loadedConnection;
  QMetaObject::Connection m_stateConnection;
  bool m_started = false;
  bool m_catchUp = false;
  bool m_isActive = true;
  bool m_disposePlayer = false;
  bool m_isPreview = false;
  bool m_playEnabled = true;
  bool m_isPage = false;
  QString m_channelId;
  ChannelPtr m_givenChannel;
  ChannelPtr m_channel;
  QString m_url;
  QString m_lastOpened;
  bool m_retryPending = false;
  int m_opens = 0;
  // The play state last told to the player (-1: nothing told yet).
  int m_toldPlaying = -1;
  int m_programIndex = -1;
  int m_seenStateProgramIndex = -1;
  bool m_backPending = true;
  bool m_subtitlesShown = true;
  qreal m_subtitleSize = 40;
  QColor m_subtitleColor = QColor(255, 255, 255);
  QColor m_subtitleBackgroundColor = QColor(0, 0, 0, 0xDD);
  bool m_aspect43 = false;
};
