#include "platform/media/StreamAddress.h"

#include <QLatin1String>
#include <algorithm>
#include <iterator>

namespace {

// The schemes of network streams that IPTV playlists and panels use:
//   http, https                      progressive files, MPEG-TS over HTTP, HLS and DASH manifests
//   rtmp, rtmps, rtmpt, rtmpts, rtmpe  RTMP and its TLS, tunnelled and encrypted forms
//   rtsp, rtsps, rtp, udp            RTSP sessions and multicast or unicast transport streams
//   mms, mmsh, mmst                  the older Windows media streaming protocols
//   srt                              SRT contribution streams
// HLS has no scheme of its own here: its playlists come over http and https. Not listed, and so
// refused: file and every other local access, ftp, tcp and tls (not streaming protocols), and mpv's
// own schemes (edl, memory, av, lavf, ffmpeg, fd, slice, archive, ...).
constexpr const char* kNetworkSchemes[] = {"http",  "https", "rtmp", "rtmps", "rtmpt", "rtmpts", "rtmpe", "rtsp",
                                           "rtsps", "rtp",   "udp",  "mms",   "mmsh",  "mmst",   "srt"};

}  // namespace

bool isNetworkStreamAddress(const QString& address) {
  const qsizetype colon = address.indexOf(QLatin1Char(':'));
  if (colon <= 0) return false;
  if (address.mid(colon, 3) != QLatin1String("://") || address.size() <= colon + 3) return false;
  const QString scheme = address.left(colon);
  return std::any_of(std::begin(kNetworkSchemes), std::end(kNetworkSchemes),
                     [&](const char* known) { return scheme.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; });
}
