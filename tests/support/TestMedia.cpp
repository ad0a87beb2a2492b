/*
 * Makes small sample clips with ffmpeg the first time they are asked for and returns the path of
 * the cached result. A recipe per clip gives its file name, container, duration and picture size,
 * and the ffmpeg arguments are built from it. path() looks in the cache folder first; otherwise it
 * encodes into a work file named after the process and then renames that to the final name. A
 * failed attempt yields an empty path and caches nothing, so the next call tries again.
 */
#include "TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cstdio>

namespace testmedia {

namespace {

struct Recipe {
  // path() looks only at this name, not at the rest of the recipe: after changing a row, delete
  // the cached file or pick a new name, or the old clip keeps being returned.
  const char* fileName;
  const char* format;
  ClipInfo info;
};

Recipe recipe(Clip clip) {
  switch (clip) {
    case Clip::ts:
      return {"clip-30s.ts", "mpegts", {30000, 320, 180}};
    case Clip::mp4:
      return {"clip-30s.mp4", "mp4", {30000, 320, 180}};
    case Clip::mkvTracks:
      return {"tracks-30s.mkv", "matroska", {30000, 640, 360}};
    case Clip::shortMp4:
      return {"clip-3s.mp4", "mp4", {3000, 320, 180}};
    case Clip::longMp4:
      return {"clip-90s.mp4", "mp4", {90000, 160, 90}};
  }
  return {"", "", {0, 0, 0}};
}

QStringList videoInput(const ClipInfo& info) {
  return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3")
              .arg(info.width)
              .arg(info.height)
              .arg(info.durationMs / 1000.0)};
}

QStringList toneInput(int frequency, const ClipInfo& info) {
  return {
      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
      QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(frequency).arg(info.durationMs / 1000.0)};
}

// A group of 25 frames at the 25 fps of videoInput() puts key frames at most one second apart,
// which bounds how far a seek has to decode.
const QStringList kVideoCodec = {QStringLiteral("-c:v"),      QStringLiteral("libx264"), QStringLiteral("-preset"),
                                 QStringLiteral("ultrafast"), QStringLiteral("-g"),      QStringLiteral("25"),
                                 QStringLiteral("-pix_fmt"),  QStringLiteral("yuv420p")};
const QStringList kAudioCodec = {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                                 QStringLiteral("48k")};

// Writes one SRT cue that spans the clip. For 30000 ms the end is built from 0 h, 0 min, 30000 /
// 1000 % 60 = 30 s and 30000 % 1000 = 0 ms, giving 00:00:30,000.
bool writeSubtitles(const QString& file, const ClipInfo& info) {
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const qint64 end = info.durationMs;
  const QString text = QStringLiteral("1\n00:00:00,000 --> %1\n%2\n\n")
                           .arg(QStringLiteral("%1:%2:%3,%4")
                                    .arg(end / 3600000, 2, 10, QLatin1Char('0'))
                                    .arg(end / 60000 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(end / 1000 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(end % 1000, 3, 10, QLatin1Char('0')),
                                QString::fromLatin1(kSubtitleText));
  return out.write(text.toUtf8()) > 0;
}

QStringList arguments(Clip clip, const ClipInfo& info, const QString& work, const QString& output) {
  QStringList args = {QStringLiteral("-y"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                      QStringLiteral("error")};
  // The order of the inputs fixes the numbers used by -map: 0 is the picture, 1 the 440 Hz tone,
  // and for mkvTracks 2 is the 660 Hz tone and 3 the subtitle file.
  args << videoInput(info) << toneInput(440, info);
  if (clip == Clip::mkvTracks) {
    args << toneInput(660, info) << QStringLiteral("-i") << work + QStringLiteral(".srt");
    // Without explicit maps ffmpeg picks one audio stream and the second tone would be lost.
    args << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a")
         << QStringLiteral("-map") << QStringLiteral("2:a") << QStringLiteral("-map") << QStringLiteral("3:s");
  }
  args << kVideoCodec << kAudioCodec;
  if (clip == Clip::mkvTracks) {
    args << QStringLiteral("-c:s") << QStringLiteral("srt")                              //
         << QStringLiteral("-metadata:s:a:0") << QStringLiteral("language=eng")          //
         << QStringLiteral("-metadata:s:a:0") << QStringLiteral("title=English Stereo")  //
         << QStringLiteral("-metadata:s:a:1") << QStringLiteral("language=fra")          //
         << QStringLiteral("-metadata:s:a:1") << QStringLiteral("title=Francais")        //
         << QStringLiteral("-metadata:s:s:0") << QStringLiteral("language=eng")          //
         << QStringLiteral("-metadata:s:s:0") << QStringLiteral("title=English");
  }
  if (clip == Clip::mp4 || clip == Clip::shortMp4 || clip == Clip::longMp4)
    args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
  args << QStringLiteral("-f") << QString::fromLatin1(recipe(clip).format) << output;
  return args;
}

}  // namespace

QString cacheFolder() {
  const QString folder = QStringLiteral(NORVANE_BINARY_DIR "/test-media");
  QDir().mkpath(folder);
  return folder;
}

ClipInfo info(Clip clip) {
  return recipe(clip).info;
}

QString path(Clip clip) {
  const Recipe r = recipe(clip);
  const QString target = cacheFolder() + QLatin1Char('/') + QString::fromLatin1(r.fileName);
  // A missing file has size 0 here, so missing and empty files both lead to a new encode.
  if (QFileInfo(target).size() > 0) return target;

  // Suites run in parallel: each process makes its own copy and moves it into place in one step.
  const QString work =
      cacheFolder() + QStringLiteral("/.%1.%2").arg(QCoreApplication::applicationPid()).arg(r.fileName);
  if (clip == Clip::mkvTracks && !writeSubtitles(work + QStringLiteral(".srt"), r.info)) return {};
  QProcess ffmpeg;
  // ffmpeg reports errors on stderr; merging the channels lets readAll() below pick them up for
  // the message.
  ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
  ffmpeg.start(QStringLiteral("ffmpeg"), arguments(clip, r.info, work, work));
  // False both when ffmpeg cannot be started and when it runs longer than 180 s; the same branch
  // handles the two.
  const bool finished = ffmpeg.waitForFinished(180000);
  QFile::remove(work + QStringLiteral(".srt"));
  if (!finished || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
    std::fprintf(stderr, "ffmpeg could not make %s: %s\n", r.fileName, ffmpeg.readAll().constData());
    QFile::remove(work);
    return {};
  }
  // The rename can fail because another process has already put its copy in place; that copy is
  // just as usable, so it is returned when it has content.
  if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) != 0) {
    QFile::remove(work);
    return QFileInfo(target).size() > 0 ? target : QString();
  }
  return target;
}

}  // namespace testmedia
