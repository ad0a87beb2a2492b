#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/media/MediaTrack.h"
#include "shared/utils/ContentsType.h"

class KvStore;
class MediaPlayer;
class PageContext;
class StorageRepository;
class UtilRepository;
struct ProgramModel;

// Turns catalogue records into play addresses, and reads and writes the playback preferences and
// the watch lists. It keeps no state of its own: every read goes to the store.
class PlayerRepository {
 public:
  PlayerRepository(UtilRepository& util, StorageRepository& storage);

  // panelUrl/kind/user/password/id.extension, nothing percent-encoded. A "live" address always ends
  // in ".ts", whatever extension is given.
  QString getPlayUrl(const QString& kind, const QString& id, const QString& extension) const;

  // The panel's timeshift address for a past programme of a live channel: the start written as the
  // panel's own wall-clock time (the programme start minus panelTimeOffset, written back as the
  // login read the panel's clock, "yyyy-MM-dd:HH-mm") and the duration in whole minutes, rounded
  // toward zero. Empty when the times and the panel clock are too far apart to compute.
  QString getProgramPlayUrl(const QString& channelId, const ProgramModel& program) const;
  QString getProgramPlayUrl(const QString& channelId, qint64 startTimestamp, qint64 stopTimestamp) const;

  // Subtitle appearance and the corner of the picture-in-picture view, from the core store with
  // their defaults: size 40, white text on black at alpha 0xDD, subtitles shown, corner 0.
  double getSubtitleSize() const;
  QColor getSubtitleColor(bool background) const;
  bool getSubtitleEnabled() const;
  // 0 bottom right, 1 top right, 2 top left, 3 bottom left (other values mean bottom right).
  int getPicturePostion() const;

  // Puts `id` at the front of the type's watched list unless it is already listed (a listed item
  // keeps its place). False for a type without a watched list, or when the store does not take the
  // list (likewise for the other list operations).
  bool watched(ContentsType type, const QString& id);
  // Puts `id` in the type's favourite list (appended at the end) when `liked`, takes it out
  // otherwise; already so, nothing is written. The wanted state, not a toggle: two pages of one item
  // that each send "the opposite of what I showed" must not undo each other in the store.
  bool liked(ContentsType type, const QString& id, bool liked);
  // Puts "key-fraction" (two decimals) at the front of the episode list for `episod`, of the movie
  // list otherwise, replacing the earlier entry of that key.
  bool saveToContinueWatching(ContentsType type, const QString& key, double fraction);
  // Drops the entry of movie `id` from the movie list.
  bool removeFromContinueWatching(const QString& id);
  // The same two on a given playlist store instead of the selected one: a player that closes after
  // another playlist was selected saves into the playlist its item came from.
  bool saveToContinueWatching(const std::shared_ptr<KvStore>& store, ContentsType type, const QString& key,
                              double fraction);
  bool removeFromContinueWatching(const std::shared_ptr<KvStore>& store, const QString& id);

  // Player commands of the control bar, on the volume scale 0-200. The volume steps do not bound the
  // value themselves: the control bar only steps up below 200 and down above 0.
  void volumUp(MediaPlayer& player) const;
  void volumDown(MediaPlayer& player) const;
  // Ten seconds forward, or to the end when fewer than ten seconds are left.
  void seekForward(MediaPlayer& player) const;
  // Ten seconds back, or to the start when fewer than ten seconds have played.
  void seekBack(MediaPlayer& player) const;

  // Track choosers of the control bar (PlayerRepositoryTracks.cpp): the player's subtitle or audio
  // tracks in a dialog, or a toast when there is nothing to choose; `onChoose` gets the track the
  // user confirmed (nothing when OK is pressed without a checked row, or the dialog is cancelled).
  void chooseSubtitle(PageContext& context, MediaPlayer& player, std::function<void(const MediaTrack&)> onChoose);
  void chooseAudioTrack(PageContext& context, MediaPlayer& player, std::function<void(const MediaTrack&)> onChoose);
  // The dialog's rows, in the player's order: "no" and "auto", and every track with a language or
  // a title.
  static QList<MediaTrack> trackChoices(const QList<MediaTrack>& tracks);
  // Whether there is anything to choose: a track other than "no" and "auto".
  static bool hasRealTrack(const QList<MediaTrack>& tracks);
  // Position of `current` among `choices`, -1 when it is not one of them.
  static int preselectedTrack(const QList<MediaTrack>& choices, const MediaTrack& current);
  // The row text, in capitals: "OFF", "AUTO", the title, else the language, else "UNKNOWN".
  static QString trackRowText(const MediaTrack& track);
  // 250 plus 50 a row, at most 600.
  static qreal trackDialogHeight(int rows);

  // The key of a continue-watching entry: its text before the first "-".
  static QString continueWatchingKey(const QString& entry);

 private:
  void chooseTrack(PageContext& context, const QList<MediaTrack>& tracks, const MediaTrack& current,
                   const char* titleKey, const char* emptyKey, std::function<void(const MediaTrack&)> onChoose);
  QStringList readList(const QString& key) const;
  bool writeList(const QString& key, const QStringList& list);
  QStringList readList(const std::shared_ptr<KvStore>& store, const QString& key) const;
  bool writeList(const std::shared_ptr<KvStore>& store, const QString& key, const QStringList& list);

  UtilRepository& m_util;
  StorageRepository& m_storage;
};
