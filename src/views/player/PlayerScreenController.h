#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "models/ContentModel.h"
#include "models/EpisodModel.h"
#include "platform/media/MediaPlayer.h"
#include "views/rows/RecordRefs.h"
#include "views/shell/MyApp.h"

class KvStore;

// Logic of the full-screen player page ("player/PlayerScreen"): it plays a movie (found by id in the
// content state) or an episode (found by id in the episode state) on a player of its own, offers to
// resume at the saved position, steps to the previous or next movie of the same category or episode
// of the same season (through the parental gate), and saves the watch position whenever the item is
// left: back, a step, the end of an episode, the window closing, and the page being replaced (a
// playlist switch), always into the store of the playlist the item belongs to.
//
// An item is marked watched once it has really started playing, not when it is opened: a stream
// that never starts leaves no mark.
class PlayerScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  // "movie" or "episod".
  Q_PROPERTY(QString contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
  // The movie's id, or the episode's id.
  Q_PROPERTY(QString contentId READ contentId WRITE setContentId NOTIFY contentIdChanged)

  Q_PROPERTY(MediaPlayer* player READ player NOTIFY playerChanged)
  Q_PROPERTY(bool hasItem READ hasItem NOTIFY itemChanged)
  Q_PROPERTY(bool isEpisod READ isEpisod NOTIFY itemChanged)
  // The item now playing (it changes with every step).
  Q_PROPERTY(QString itemId READ itemId NOTIFY itemChanged)
  Q_PROPERTY(QString title READ title NOTIFY itemChanged)
  // The item now playing as the control bar takes it: a contentRef or an episodRef.
  Q_PROPERTY(QVariant content READ content NOTIFY itemChanged)
  Q_PROPERTY(QString url READ url NOTIFY itemChanged)
  Q_PROPERTY(double progress READ progress NOTIFY itemChanged)
  Q_PROPERTY(bool resumeAsked READ resumeAsked NOTIFY resumeAskedChanged)
  Q_PROPERTY(bool watchedMarked READ watchedMarked NOTIFY watchedMarkedChanged)
  Q_PROPERTY(bool titleBarShown READ titleBarShown NOTIFY titleBarShownChanged)
  Q_PROPERTY(bool aspect43 READ aspect43 NOTIFY aspectChanged)
  Q_PROPERTY(bool subtitlesShown READ subtitlesShown NOTIFY subtitleStyleChanged)
  Q_PROPERTY(qreal subtitleSize READ subtitleSize NOTIFY subtitleStyleChanged)
  Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleStyleChanged)
  Q_PROPERTY(QColor subtitleBackgroundColor READ subtitleBackgroundColor NOTIFY subtitleStyleChanged)

 public:
  static constexpr qreal kResumePromptHeight = 270;

  explicit PlayerScreenController(QObject* parent = nullptr);
  ~PlayerScreenController() override;

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString contentType() const { return m_episod ? QStringLiteral("episod") : QStringLiteral("movie"); }
  void setContentType(const QString& type);
  QString contentId() const { return m_contentId; }
  void setContentId(const QString& id);

  MediaPlayer* player() const { return m_player; }
  bool hasItem() const { return m_movie || m_episode; }
  bool isEpisod() const { return m_episod; }
  QString itemId() const;
  QString title() const;
  QVariant content() const {
    if (m_movie) return QVariant::fromValue(ContentRef{m_movie});
    if (m_episode) return QVariant::fromValue(EpisodRef{m_episode});
    return {};
  }
  QString url() const { return m_url; }
  double progress() const { return m_progress; }
  bool resumeAsked() const { return m_resumeAsked; }
  bool watchedMarked() const { return m_watchedMarked; }
  bool titleBarShown() const { return m_titleBarShown; }
  bool aspect43() const { return m_aspect43; }
  bool subtitlesShown() const { return m_subtitlesShown; }
  qreal subtitleSize() const { return m_subtitleSize; }
  QColor subtitleColor() const { return m_subtitleColor; }
  QColor subtitleBackgroundColor() const { return m_subtitleBackgroundColor; }
  ContentPtr movie() const { return m_movie; }
  EpisodPtr episode() const { return m_episode; }

  // The page's player is made with this configuration (tests: a headless one); set before start().
  void setPlayerConfiguration(const MediaPlayer::Configuration& configuration) { m_configuration = configuration; }

  // Once the inputs are set: reads the subtitle style, finds the item and opens it.
  Q_INVOKABLE void start();

  // The control bar's actions. goBack comes after its confirmation: save, then close the page.
  Q_INVOKABLE void goBack();
  // Previous or next item; `index` (0 or more) is a position in the season's episode list.
  Q_INVOKABLE void skip(bool next, int index = -1);
  // The full-screen player does not re-open its stream on a retry; the view only redraws.
  Q_INVOKABLE void retry() {}
  Q_INVOKABLE void setPictureMode(bool on);
  Q_INVOKABLE void setSubtitleSize(qreal size);
  Q_INVOKABLE void setAspect(bool fourThree);

  // Saves (or clears) the continue-watching entry of the item now playing from the player's position.
  Q_INVOKABLE void saveProgress();
  // The item played to its end (not a dropped connection): a movie leaves continue watching, an
  // episode moves on to the next of its season unless the player loops.
  Q_INVOKABLE void itemEnded();

 signals:
  void appChanged();
  void contentTypeChanged();
  void contentIdChanged();
  void playerChanged();
  void itemChanged();
  void resumeAskedChanged();
  void watchedMarkedChanged();
  void titleBarShownChanged();
  void aspectChanged();
  void subtitleStyleChanged();
  // The resume prompt was shown (its dialog id), for the page and tests.
  void resumePromptShown(int dialogId);

 private:
  struct Item {
    ContentPtr movie;
    EpisodPtr episode;
  };
  Item findStartItem() const;
  void play(const Item& item);
  void stepTo(const Item& item);
  bool needsPin(const Item& item) const;
  void onPosition();
  void onPlaying();
  void onCompleted(bool completed);
  void close();
  // The playlist store the page started with, while it is still the selected one.
  bool storeIsCurrent() const;

  QPointer<MyApp> m_app;
  bool m_episod = false;
  QString m_contentId;
  MediaPlayer::Configuration m_configuration;
  MediaPlayer* m_player = nullptr;
  bool m_started = false;
  bool m_closed = false;
  ContentPtr m_movie;
  EpisodPtr m_episode;
  QString m_url;
  double m_progress = 0;
  bool m_resumeAsked = false;
  bool m_watchedMarked = false;
  // Raised for every item: an answer (resume Yes, a PIN) given for an earlier item changes nothing.
  quint64 m_itemSerial = 0;
  bool m_titleBarShown = true;
  bool m_aspect43 = false;
  bool m_subtitlesShown = true;
  qreal m_subtitleSize = 40;
  QColor m_subtitleColor = QColor(255, 255, 255);
  QColor m_subtitleBackgroundColor = QColor(0, 0, 0, 0xDD);
  std::shared_ptr<KvStore> m_store;
};
