/*
 * Builds the panel addresses for streams and past programmes, reads playback preferences, keeps
 * the watch lists and turns control-bar commands into player calls. Addresses come from the
 * process-wide panel values, preferences from the core store, where text that does not parse gives
 * a default. A watch list is one comma-separated text in a playlist store: an operation reads it
 * whole through readList, changes the copy in memory and puts it back whole through writeList. The
 * forms without a store argument take the store selected at the moment of the call.
 */
#include "repositories/PlayerRepository.h"

#include <QDateTime>
#include <QtNumeric>

#include "models/ProgramModel.h"
#include "platform/media/MediaPlayer.h"
#include "repositories/PanelClock.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

namespace {

const QString kSubtitleSize = QStringLiteral("subtitle-size");
const QString kSubtitleColor = QStringLiteral("subtitle-color");
const QString kSubtitleBackground = QStringLiteral("subtitle-background-color");
const QString kSubtitleEnabled = QStringLiteral("subtitle-enabled");
const QString kPipPosition = QStringLiteral("pip-position");
const QString kContinueMovies = QStringLiteral("continue-watch-movies");
const QString kContinueEpisods = QStringLiteral("continue-watch-episods");

constexpr double kDefaultSubtitleSize = 40.0;
constexpr quint32 kDefaultTextColor = 0xFFFFFFFFu;        // opaque white
constexpr quint32 kDefaultBackgroundColor = 0xDD000000u;  // black at alpha 0xDD

// QColor takes alpha last although it sits in the top byte here: 0xDD000000 becomes red 0, green
// 0, blue 0, alpha 221.
QColor argb(quint32 c) {
  return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, (c >> 24) & 0xFF);
}

}  // namespace

// Both repositories are kept by reference and must outlive this object.
PlayerRepository::PlayerRepository(UtilRepository& util, StorageRepository& storage)
    : m_util(util), m_storage(storage) {}

QString PlayerRepository::getPlayUrl(const QString& kind, const QString& id, const QString& extension) const {
  // The panel values are read on each call, so an address built earlier keeps the panel it was
  // built for when another playlist is selected.
  const AppGlobals& g = globals();
  const QString ext = kind == QLatin1String("live") ? QStringLiteral("ts") : extension;
  return g.panelUrl + QLatin1Char('/') + kind + QLatin1Char('/') + g.panelUsername + QLatin1Char('/') +
         g.panelPassword + QLatin1Char('/') + id + QLatin1Char('.') + ext;
}

QString PlayerRepository::getProgramPlayUrl(const QString& channelId, const ProgramModel& program) const {
  return getProgramPlayUrl(channelId, program.startTimestamp.toLongLong(), program.stopTimestamp.toLongLong());
}

QString PlayerRepository::getProgramPlayUrl(const QString& channelId, qint64 startTimestamp,
                                            qint64 stopTimestamp) const {
  const AppGlobals& g = globals();
  // A panel clock or guide times so far off that the arithmetic leaves 64 bits give no address (a
  // guide or login answer is outside input; wrapping around would be undefined).
  qint64 panelStart = 0;
  qint64 seconds = 0;
  // The offset is true time minus panel time, so subtracting it leads back to the panel's clock.
  // With a panel one hour ahead the offset is -3600, and a start of 10000 becomes 13600.
  if (qSubOverflow(startTimestamp, g.panelTimeOffset, &panelStart) ||
      qSubOverflow(stopTimestamp, startTimestamp, &seconds)) {
    return QString();
  }
  const QString start = panelclock::wallClockText(panelStart, QStringLiteral("yyyy-MM-dd:HH-mm"));
  if (start.isEmpty()) return QString();
  // A programme from 1000 to 6430 lasts 5430 seconds and is asked for as 90 minutes; the odd 30
  // seconds are dropped.
  const qint64 minutes = seconds / 60;  // C++ division rounds toward zero
  return g.panelUrl + QStringLiteral("/streaming/timeshift.php?username=") + g.panelUsername +
         QStringLiteral("&password=") + g.panelPassword + QStringLiteral("&stream=") + channelId +
         QStringLiteral("&start=") + start + QStringLiteral("&duration=") + QString::number(minutes);
}

double PlayerRepository::getSubtitleSize() const {
  const QString text = m_storage.getCoreData(kSubtitleSize);
  bool ok = false;
  const double size = text.toDouble(&ok);
  // Empty text fails the conversion just as a damaged number does, so both give the default.
  return ok ? size : kDefaultSubtitleSize;
}

QColor PlayerRepository::getSubtitleColor(bool background) const {
  const QString text = m_storage.getCoreData(background ? kSubtitleBackground : kSubtitleColor);
  bool ok = false;
  // The settings write the 32-bit ARGB value as an unsigned decimal; a signed form reads the same.
  const qint64 value = text.toLongLong(&ok);
  if (!ok) return argb(background ? kDefaultBackgroundColor : kDefaultTextColor);
  // The 64-bit read holds the whole unsigned range, which a 32-bit int would not. 4278190080 is
  // 0xFF000000, opaque black, and -16777216 narrows to the same 32 bits.
  return argb(static_cast<quint32>(value));
}

bool PlayerRepository::getSubtitleEnabled() const {
  const QString text = m_storage.getCoreData(kSubtitleEnabled);
  // Empty text counts as shown, so subtitles stay on until something is stored; a stored text
  // other than "1" hides them.
  return text.isEmpty() || text == QLatin1String("1");
}

int PlayerRepository::getPicturePostion() const {
  bool ok = false;
  const int corner = m_storage.getCoreData(kPipPosition).toInt(&ok);
  // The number is not checked against the four corners; a caller has to expect others.
  return ok ? corner : 0;
}

QString PlayerRepository::continueWatchingKey(const QString& entry) {
  // "812-0.46" gives "812". An entry without "-" is returned whole.
  return entry.section(QLatin1Char('-'), 0, 0);
}

QStringList PlayerRepository::readList(const QString& key) const {
  return readList(m_storage.dataStore(), key);
}

bool PlayerRepository::writeList(const QString& key, const QStringList& list) {
  return writeList(m_storage.dataStore(), key, list);
}

QStringList PlayerRepository::readList(const std::shared_ptr<KvStore>& store, const QString& key) const {
  const QString text = m_storage.getStringData(store, key);
  // Splitting an empty text would give a list with one empty item, and adding "5" in front would
  // then store "5," instead of "5".
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

// Reverses the split in readList, so an item must not contain a comma or it would come back as
// two. An empty list is stored as empty text.
bool PlayerRepository::writeList(const std::shared_ptr<KvStore>& store, const QString& key, const QStringList& list) {
  // False when the playlist store did not take the list (not open, or closed under us); a list it
  // took reaches the disk in the background, and a failure there is undone and told to the user.
  return m_storage.saveStringData(store, key, list.join(QLatin1Char(',')));
}

bool PlayerRepository::watched(ContentsType type, const QString& id) {
  const QString key = StorageRepository::watchedKey(type);
  if (key.isEmpty() || !m_storage.dataStore()) return false;
  QStringList list = readList(key);
  if (list.contains(id)) return true;
  list.prepend(id);
  return writeList(key, list);
}

bool PlayerRepository::liked(ContentsType type, const QString& id, bool liked) {
  const QString key = StorageRepository::favoriteKey(type);
  // This has to come before the comparison below: an empty list already matches `liked` false, and
  // the call would report success without a store.
  if (key.isEmpty() || !m_storage.dataStore()) return false;
  QStringList list = readList(key);
  if (list.contains(id) == liked) return true;
  // removeAll takes out repeated copies too, so the id is really gone from the list afterwards.
  if (liked)
    list.append(id);
  else
    list.removeAll(id);
  return writeList(key, list);
}

bool PlayerRepository::saveToContinueWatching(ContentsType type, const QString& key, double fraction) {
  return saveToContinueWatching(m_storage.dataStore(), type, key, fraction);
}

bool PlayerRepository::saveToContinueWatching(const std::shared_ptr<KvStore>& store, ContentsType type,
                                              const QString& key, double fraction) {
  if (!store) return false;
  const QString listKey = type == ContentsType::episod ? kContinueEpisods : kContinueMovies;
  QStringList list = readList(store, listKey);
  // Each save drops the earlier entry before adding the new one, so one removal is enough. Leaving
  // the loop at once also avoids going on with an index that removeAt has shifted.
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (continueWatchingKey(list.at(i)) == key) {
      list.removeAt(i);
      break;
    }
  }
  // Key "812" at 0.456 is stored as "812-0.46". QString::number writes a decimal point in every
  // locale, so the fraction cannot bring in a comma that would split the entry.
  list.prepend(key + QLatin1Char('-') + QString::number(fraction, 'f', 2));
  return writeList(store, listKey, list);
}

bool PlayerRepository::removeFromContinueWatching(const QString& id) {
  return removeFromContinueWatching(m_storage.dataStore(), id);
}

bool PlayerRepository::removeFromContinueWatching(const std::shared_ptr<KvStore>& store, const QString& id) {
  if (!store) return false;
  QStringList list = readList(store, kContinueMovies);
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (continueWatchingKey(list.at(i)) == id) {
      list.removeAt(i);
      break;
    }
  }
  // The list is written even when no entry matched, so the result tells whether the store took it,
  // not whether the movie was found.
  return writeList(store, kContinueMovies, list);
}

namespace {

constexpr double kVolumeStep = 10.0;
constexpr qint64 kSeekStepMs = 10000;

}  // namespace

void PlayerRepository::volumUp(MediaPlayer& player) const {
  player.setVolume(player.volume() + kVolumeStep);
}

void PlayerRepository::volumDown(MediaPlayer& player) const {
  player.setVolume(player.volume() - kVolumeStep);
}

void PlayerRepository::seekForward(MediaPlayer& player) const {
  const qint64 position = player.position();
  const qint64 duration = player.duration();
  // With a duration of 60000, position 30000 goes to 40000 and position 55000 goes to 60000, the
  // end.
  player.seek(duration - kSeekStepMs >= position ? position + kSeekStepMs : duration);
}

void PlayerRepository::seekBack(MediaPlayer& player) const {
  const qint64 position = player.position();
  // Position 25000 goes to 15000; position 4000 goes to 0, never to a negative time.
  player.seek(position >= kSeekStepMs ? position - kSeekStepMs : 0);
}
