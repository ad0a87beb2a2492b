/*
 * Lets the user pick a subtitle or audio track in a dialog. Both public choosers hand the player's
 * tracks and current track to chooseTrack, which shows a toast or builds the rows and opens the
 * dialog. The dialog and the callbacks share a TrackChoice object holding the checked row; the
 * confirm callback maps that row back to a track, and each way of closing releases the object.
 */
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include "platform/media/MediaPlayer.h"
#include "repositories/PlayerRepository.h"
#include "repositories/TrackChoice.h"
#include "repositories/UtilRepository.h"

namespace {

// Named by its place among the views, which resolve it.
const QString kTrackDialog = QStringLiteral("player/SetSubtitleWidget");

QString text(const char* key) {
  return qtTrId(key);
}

// Tells the two fixed entries, subtitles or sound off and automatic selection, from the tracks of
// the media itself.
bool isChoice(const MediaTrack& track) {
  return track.id == QStringLiteral("no") || track.id == QStringLiteral("auto");
}

}  // namespace

QList<MediaTrack> PlayerRepository::trackChoices(const QList<MediaTrack>& tracks) {
  QList<MediaTrack> choices;
  for (const MediaTrack& track : tracks)
    if (isChoice(track) || !track.language.isEmpty() || !track.title.isEmpty()) choices.append(track);
  return choices;
}

bool PlayerRepository::hasRealTrack(const QList<MediaTrack>& tracks) {
  return std::any_of(tracks.begin(), tracks.end(), [](const MediaTrack& track) { return !isChoice(track); });
}

int PlayerRepository::preselectedTrack(const QList<MediaTrack>& choices, const MediaTrack& current) {
  // A current track that trackChoices left out is not found here either, so the dialog opens with
  // no row checked.
  return int(choices.indexOf(current));
}

QString PlayerRepository::trackRowText(const MediaTrack& track) {
  if (track.id == QStringLiteral("no")) return text("off").toUpper();
  if (track.id == QStringLiteral("auto")) return text("auto").toUpper();
  if (!track.title.isEmpty()) return track.title.toUpper();
  if (!track.language.isEmpty()) return track.language.toUpper();
  return text("unknown").toUpper();
}

qreal PlayerRepository::trackDialogHeight(int rows) {
  // Three rows give 400 and seven give 600; ten would give 750 and are held at 600. A negative
  // count is treated as no rows.
  return std::min<qreal>(600, 250 + 50 * std::max(0, rows));
}

void PlayerRepository::chooseSubtitle(PageContext& context, MediaPlayer& player,
                                      std::function<void(const MediaTrack&)> onChoose) {
  chooseTrack(context, player.subtitleTracks(), player.currentSubtitleTrack(), "subtitle", "no_subtitle",
              std::move(onChoose));
}

void PlayerRepository::chooseAudioTrack(PageContext& context, MediaPlayer& player,
                                        std::function<void(const MediaTrack&)> onChoose) {
  chooseTrack(context, player.audioTracks(), player.currentAudioTrack(), "audio_track", "no_audio",
              std::move(onChoose));
}

void PlayerRepository::chooseTrack(PageContext& context, const QList<MediaTrack>& tracks, const MediaTrack& current,
                                   const char* titleKey, const char* emptyKey,
                                   std::function<void(const MediaTrack&)> onChoose) {
  if (!hasRealTrack(tracks)) {
    m_util.showToast(context, qtTrId(emptyKey));
    return;
  }
  const QList<MediaTrack> choices = trackChoices(tracks);
  QStringList rows;
  // Rows and choices keep the same order and length, which lets the confirmed row number serve as
  // the index into choices.
  for (const MediaTrack& track : choices) rows.append(trackRowText(track));
  const int selected = preselectedTrack(choices, current);
  // The checked row lives as long as the page tree: the dialog sets it, OK reads it after closing.
  auto* choice = new TrackChoice(selected, context.contextObject());
  // The page tree may delete the choice before a callback runs; the guard then turns null instead
  // of dangling.
  QPointer<TrackChoice> guard(choice);
  auto finish = [guard] {
    if (guard) guard->deleteLater();
  };
  PageContext::DialogActions actions;
  // The callback can run after this method has returned, so it holds its own copies of the list
  // and of onChoose.
  actions.onConfirm = [guard, choices, onChoose, finish] {
    // The row has to be read before finish() gives the object up. A choice already gone counts as
    // no row.
    const int row = guard ? guard->checked() : -1;
    finish();
    if (row >= 0 && row < choices.size() && onChoose) onChoose(choices[row]);
  };
  // Declining and dismissing only release the choice; onChoose is not called.
  actions.onDecline = finish;
  actions.onDismiss = finish;
  m_util.showAlertDialog(context, QUrl(kTrackDialog),
                         {{QStringLiteral("tracks"), rows},
                          {QStringLiteral("selected"), selected},
                          {QStringLiteral("choice"), QVariant::fromValue<QObject*>(choice)}},
                         qtTrId(titleKey), trackDialogHeight(int(rows.size())), 400, {}, actions);
}
