#pragma once

#include <QtGlobal>

// The largest answer taken from the network, by kind of answer, side by side so they can be weighed
// against each other. An answer that grows past its limit is stopped as it passes it (or before it
// starts, when its declared length is already over) and counts as a failure of its call; nothing of
// it is kept or stored.
//
// Each limit sits well above the largest real answer of its kind, so only a wrong address (a video
// stream, a web page, an endless answer) or a broken server meets it. Catalogue answers are held
// whole in memory and cached whole in the playlist store, which is why even their limit is finite.
struct AnswerLimits {
  static constexpr qint64 kMiB = 1024 * 1024;

  // A panel's category or stream list. Catalogues of 100,000+ movies run to hundreds of megabytes.
  static constexpr qint64 kCatalogueList = 1024 * kMiB;
  // An M3U playlist: half a million entries make about 500 MB.
  static constexpr qint64 kM3uPlaylist = 1024 * kMiB;
  // The panel login (account and server information): a few kilobytes.
  static constexpr qint64 kPanelLogin = 1 * kMiB;
  // The maker's backend: device authentication with the device's playlists, PIN and playlist calls.
  static constexpr qint64 kBackendCall = 1 * kMiB;
  // The panel's details of one movie or series (a long series lists every episode).
  static constexpr qint64 kItemDetails = 32 * kMiB;
  // The panel's programme guide of one channel: days of programmes, a few hundred kilobytes.
  static constexpr qint64 kChannelGuide = 16 * kMiB;
  // A TMDB cast list or the movie credits of one person.
  static constexpr qint64 kCastList = 8 * kMiB;
  // An XMLTV guide file of an M3U playlist (streamed to disk): big providers' guides are 100-300 MB.
  static constexpr qint64 kXmltvGuide = 512 * kMiB;
  // A picture (poster, logo, cast photo); posters are well under a megabyte.
  static constexpr qint64 kPicture = 16 * kMiB;
  // The program's installer for a self-update (streamed to disk).
  static constexpr qint64 kInstaller = 512 * kMiB;
};
