/*
 * Produces the panel's media: ffmpeg renders test-pattern clips into the media folder, and Qt
 * paints pictures in memory. prepare() goes through the clip kinds and has makeClip() build those
 * whose file is missing or empty; clip() later reads a file once and keeps its bytes. picture()
 * draws through renderPicture() and keeps the PNG under kind and id. Both caches share one mutex
 * and hand out shared pointers, so a caller's bytes stay valid whatever happens to the cache.
 * prepare() has to succeed before clip() can be relied on for bytes.
 */
#include "server/panel/PanelMedia.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Counted in pictures, not bytes. On reaching it picture() empties the whole cache instead of
// picking entries to drop.
constexpr int kPictureCacheLimit = 4096;

const char* clipFileName(PanelMedia::Clip which) {
  switch (which) {
    case PanelMedia::Clip::live:
      return "live.ts";
    case PanelMedia::Clip::archive:
      return "archive-60s.ts";
    case PanelMedia::Clip::movieMp4:
      // The length is in the name: a demo folder made with shorter clips gets the new ones.
      return "movie-60s.mp4";
    case PanelMedia::Clip::movieMkv:
      return "movie-60s.mkv";
    case PanelMedia::Clip::episodeShort:
      return "episode-short.mp4";
  }
  return "";
}

// One cue of 4.5 seconds starts every 5 seconds: for `seconds` = 6 there are two, at 0 and at 5.
// The minutes are fixed at 00, so the format holds for lengths up to 60, where the last cue runs
// from 55 to 59.5.
QString subtitleText(const QString& language, int seconds) {
  QString srt;
  for (int i = 0; i * 5 < seconds; ++i) {
    const int from = i * 5;
    srt += QStringLiteral("%1\n00:00:%2,000 --> 00:00:%3,500\n%4 subtitle line %5\n\n")
               .arg(i + 1)
               .arg(from, 2, 10, QLatin1Char('0'))
               .arg(from + 4, 2, 10, QLatin1Char('0'))
               .arg(language)
               .arg(i + 1);
  }
  return srt;
}

// Runs the lookup once, on first use, and keeps the family for the life of the process. A missing
// file, or one Qt cannot load (its family list is then empty), falls back to the generic name.
// Qt's font database needs a QGuiApplication to exist by then.
QString loadFontFamily() {
  static const QString family = [] {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf");
    if (QFile::exists(path)) {
      const int id = QFontDatabase::addApplicationFont(path);
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) return families.first();
    }
    return QStringLiteral("Sans Serif");
  }();
  return family;
}

QSize pictureSize(PictureKind kind) {
  switch (kind) {
    case PictureKind::logo:
      return {256, 256};
    case PictureKind::still:
      return {480, 270};
    case PictureKind::cast:
      return {220, 330};
    default:
      return {300, 450};
  }
}

const char* kindLabel(PictureKind kind) {
  switch (kind) {
    case PictureKind::logo:
      return "LIVE";
    case PictureKind::poster:
      return "MOVIE";
    case PictureKind::cover:
      return "SERIES";
    case PictureKind::season:
      return "SEASON";
    case PictureKind::still:
      return "EPISODE";
    case PictureKind::cast:
      return "CAST";
    case PictureKind::tmdbPoster:
      return "MOVIE";
  }
  return "";
}

}  // namespace

PanelMedia::PanelMedia(QString folder) : m_folder(std::move(folder)) {}

// makeClip() renders to this length and PanelServer derives the live pace from it, so both must
// read the same value. prepare() keeps an existing file, so a changed length reaches an old folder
// only under a new file name.
double PanelMedia::clipSeconds(Clip which) {
  switch (which) {
    case Clip::live:
      return 10;
    case Clip::archive:
      // A recording outlasts the walk to it and the checks that it plays, even on a busy machine.
    case Clip::movieMp4:
    case Clip::movieMkv:
      // Long enough to leave half-way and find the movie in continue watching: a position within
      // the last 30 seconds counts as finished and one in the first 10 as not started.
      return 60;
    case Clip::episodeShort:
      return 6;
  }
  return 10;
}

QString PanelMedia::clipPath(Clip which) const {
  return QDir(m_folder).filePath(QString::fromLatin1(clipFileName(which)));
}

bool PanelMedia::prepare(QString* error) {
  if (!QDir().mkpath(m_folder)) {
    if (error) *error = QStringLiteral("cannot create the media folder %1").arg(m_folder);
    return false;
  }
  for (const Clip which : {Clip::live, Clip::archive, Clip::movieMp4, Clip::movieMkv, Clip::episodeShort}) {
    // size() is 0 for a missing file too, so absent and empty clips are both made. Any other
    // content counts as finished, which holds because makeClip() writes under another name first.
    if (QFileInfo(clipPath(which)).size() > 0) continue;
    if (!makeClip(which, error)) return false;
  }
  return true;
}

bool PanelMedia::makeClip(Clip which, QString* error) const {
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) {
    if (error) *error = QStringLiteral("ffmpeg is not installed; it makes the demo clips");
    return false;
  }
  const int seconds = static_cast<int>(clipSeconds(which));
  const QString dir = QDir(m_folder).absolutePath();
  // Adds the length as one more filter option, so `filter` must already carry an option after its
  // `=`: for a movie the video source becomes `testsrc2=size=640x360:rate=25:duration=60`.
  auto source = [&](const QString& filter) {
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       filter + QStringLiteral(":duration=%1").arg(seconds)};
  };
  auto writeSrt = [&](const QString& language) {
    const QString path = QDir(dir).filePath(QStringLiteral("subtitles-%1.srt").arg(language));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(subtitleText(language, seconds).toUtf8());
    return path;
  };
  QStringList args{QStringLiteral("-y"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                   QStringLiteral("error")};
  // ffmpeg numbers inputs by their order here: 0 is the picture, 1 the first tone. Inputs added in
  // the switch become 2 and 3, and the -map values must follow that order.
  args << source(QStringLiteral("testsrc2=size=640x360:rate=25"));
  args << source(QStringLiteral("sine=frequency=440:sample_rate=48000"));
  const QStringList video{QStringLiteral("-c:v"),     QStringLiteral("libx264"), QStringLiteral("-preset"),
                          QStringLiteral("veryfast"), QStringLiteral("-crf"),    QStringLiteral("30"),
                          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
                          QStringLiteral("25"),       QStringLiteral("-c:a"),    QStringLiteral("aac"),
                          QStringLiteral("-b:a"),     QStringLiteral("96k")};
  QStringList maps{QStringLiteral("-map"),
                   QStringLiteral("0:v"),
                   QStringLiteral("-map"),
                   QStringLiteral("1:a"),
                   QStringLiteral("-metadata:s:a:0"),
                   QStringLiteral("language=eng")};
  QString format;
  switch (which) {
    case Clip::live:
      format = QStringLiteral("mpegts");
      break;
    case Clip::archive:
      // A second audio language, as recordings often carry.
      args << source(QStringLiteral("sine=frequency=660:sample_rate=48000"));
      maps << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-metadata:s:a:1")
           << QStringLiteral("language=fra");
      format = QStringLiteral("mpegts");
      break;
    case Clip::movieMp4:
    case Clip::episodeShort:
      args << source(QStringLiteral("sine=frequency=660:sample_rate=48000"));
      args << QStringLiteral("-i") << writeSrt(QStringLiteral("eng"));
      maps << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-metadata:s:a:1")
           << QStringLiteral("language=fra") << QStringLiteral("-map") << QStringLiteral("3:s")
           << QStringLiteral("-c:s") << QStringLiteral("mov_text") << QStringLiteral("-metadata:s:s:0")
           << QStringLiteral("language=eng") << QStringLiteral("-movflags") << QStringLiteral("+faststart");
      format = QStringLiteral("mp4");
      break;
    case Clip::movieMkv:
      args << QStringLiteral("-i") << writeSrt(QStringLiteral("eng"));
      args << QStringLiteral("-i") << writeSrt(QStringLiteral("spa"));
      maps << QStringLiteral("-map") << QStringLiteral("2:s") << QStringLiteral("-map") << QStringLiteral("3:s")
           << QStringLiteral("-c:s") << QStringLiteral("srt") << QStringLiteral("-metadata:s:s:0")
           << QStringLiteral("language=eng") << QStringLiteral("-metadata:s:s:1") << QStringLiteral("language=spa");
      format = QStringLiteral("matroska");
      break;
  }
  const QString target = clipPath(which);
  // The clip gets its final name only once ffmpeg has succeeded, so an interrupted run does not
  // leave a half-written file that prepare() would keep. The suffix hides the container from
  // ffmpeg, which is why -f names it.
  const QString partial = target + QStringLiteral(".part");
  args << maps << video << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-f") << format
       << partial;
  QProcess process;
  process.start(ffmpeg, args);
  // Waits up to three minutes; a process that could not start also ends up here as not finished.
  const bool finished = process.waitForFinished(180000);
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    if (!finished) process.kill();
    if (error) {
      *error = QStringLiteral("ffmpeg could not make %1: %2")
                   .arg(target, QString::fromUtf8(process.readAllStandardError()).trimmed());
    }
    QFile::remove(partial);
    return false;
  }
  // QFile::rename does not overwrite, so an older file has to go first.
  QFile::remove(target);
  if (!QFile::rename(partial, target)) {
    if (error) *error = QStringLiteral("cannot write %1").arg(target);
    return false;
  }
  return true;
}

std::shared_ptr<const std::string> PanelMedia::clip(Clip which) {
  std::lock_guard lock(m_mutex);
  auto& slot = m_clips[static_cast<int>(which)];
  if (!slot) {
    QFile file(clipPath(which));
    // The slot stays empty on failure, so a clip that appears later is picked up by the next call.
    if (!file.open(QIODevice::ReadOnly)) return std::make_shared<const std::string>();
    slot = std::make_shared<const std::string>(file.readAll().toStdString());
  }
  return slot;
}

std::shared_ptr<const std::string> PanelMedia::picture(PictureKind kind, std::int64_t id, const QString& title) {
  // The separator keeps kind 1, id 23 apart from kind 12, id 3. The title is not in the key: the
  // first one drawn stays until the cache is emptied.
  const std::string key = std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id);
  // Held while drawing too, so two requests for a new picture draw it once and the second finds it
  // cached.
  std::lock_guard lock(m_mutex);
  if (auto it = m_pictures.find(key); it != m_pictures.end()) return it->second;
  if (m_pictures.size() >= kPictureCacheLimit) m_pictures.clear();
  auto bytes = std::make_shared<const std::string>(renderPicture(kind, id, title).toStdString());
  m_pictures.emplace(key, bytes);
  return bytes;
}

QByteArray PanelMedia::renderPicture(PictureKind kind, std::int64_t id, const QString& title) {
  const QSize size = pictureSize(kind);
  QImage image(size, QImage::Format_RGB32);
  // Spread hues by the golden angle so that neighbouring ids get clearly different colours.
  const int hue = static_cast<int>((static_cast<std::uint64_t>(id) * 137 + static_cast<int>(kind) * 53) % 360);
  // fromHsv needs a hue from 0 to 359, which the unsigned arithmetic above gives for a negative id
  // as well. For a kind of value 0, ids 1, 2 and 3 give 137, 274 and 51 (411 - 360).
  const QColor base = QColor::fromHsv(hue, 170, 200);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, base.lighter(120));
  gradient.setColorAt(1, base.darker(220));
  painter.fillRect(image.rect(), gradient);

  const QString family = loadFontFamily();
  painter.setPen(QColor(255, 255, 255, 190));
  QFont label(family);
  // The floor of 12 matters for the logo, where 256 / 22 is 11; a 450-pixel poster gets 20.
  label.setPixelSize(std::max(12, size.height() / 22));
  label.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  painter.setFont(label);
  const int margin = size.width() / 14;
  painter.drawText(QRect(margin, margin, size.width() - 2 * margin, size.height() / 8), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromLatin1(kindLabel(kind)));

  painter.setPen(Qt::white);
  QFont font(family);
  font.setPixelSize(std::max(16, size.width() / 9));
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(margin, size.height() / 6, size.width() - 2 * margin, size.height() * 2 / 3),
                   Qt::AlignCenter | Qt::TextWordWrap, title);
  painter.end();

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}
