#pragma once

#include <QString>

// Short test clips made with ffmpeg at test time (never committed), cached under the build tree in
// "test-media/" so that later runs and other suites reuse them. Every clip shows ffmpeg's testsrc2
// pattern (moving colour bars, never black) with a steady sine tone.
namespace testmedia {

enum class Clip {
  ts,         // MPEG-TS, H.264 + AAC, 320x180, 30 s, a key frame every second
  mp4,        // MP4 (index at the front), H.264 + AAC, 320x180, 30 s
  mkvTracks,  // Matroska, 640x360, 30 s: audio "eng" ("English Stereo") and "fra" ("Francais"),
              // subtitle "eng" ("English") showing kSubtitleText for the whole clip
  shortMp4,   // MP4, H.264 + AAC, 320x180, 3 s (for the end of an item)
  longMp4,    // MP4, H.264 + AAC, 160x90, 90 s (a position with more than 30 s left after 10 s played)
};

inline constexpr const char* kSubtitleText = "NORVANE SUBTITLE";

struct ClipInfo {
  qint64 durationMs;
  int width;
  int height;
};

ClipInfo info(Clip clip);

// Path of the clip, made on first use; empty when ffmpeg is missing or fails (the reason is printed).
QString path(Clip clip);

// Folder of the cached clips.
QString cacheFolder();

}  // namespace testmedia
