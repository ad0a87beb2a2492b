/*
 * Holds the strings that cross into libmpv as C-string constants, inline so that the source files
 * including the header share one definition. Callers pass them on directly or, where a Qt string
 * is wanted, wrap them in QLatin1String, as VideoView does. The compiler checks only the C++
 * identifier; the literal must match mpv's own spelling, which can differ, as with downscale and
 * dscale.
 */
#pragma once

// Every mpv property, option and command name the media layer uses, in one place, so that a typo
// is a compile error instead of a silently ignored property.
namespace mpvname {

// Observed properties.
inline constexpr const char* pause = "pause";
// Set by mpv itself while it waits for its cache to refill; the pause property above does not
// change then, so telling a stalled stream from a paused one takes both.
inline constexpr const char* pausedForCache = "paused-for-cache";
inline constexpr const char* eofReached = "eof-reached";
inline constexpr const char* timePos = "time-pos";
inline constexpr const char* duration = "duration";
inline constexpr const char* volume = "volume";
inline constexpr const char* speed = "speed";
inline constexpr const char* loopFile = "loop-file";
inline constexpr const char* width = "width";
inline constexpr const char* height = "height";
inline constexpr const char* trackList = "track-list";
// The three track selectors take a stream number counted within its type, or "auto" or "no", the
// same ids MediaTrack carries.
inline constexpr const char* audioId = "aid";
inline constexpr const char* subtitleId = "sid";
inline constexpr const char* videoId = "vid";

// Options set when a core is created.
inline constexpr const char* videoOutput = "vo";
inline constexpr const char* audioOutput = "ao";
inline constexpr const char* config = "config";
inline constexpr const char* loadScripts = "load-scripts";
inline constexpr const char* ytdl = "ytdl";
inline constexpr const char* osc = "osc";
inline constexpr const char* terminal = "terminal";
inline constexpr const char* inputDefaultBindings = "input-default-bindings";
inline constexpr const char* inputVoKeyboard = "input-vo-keyboard";
inline constexpr const char* idle = "idle";
inline constexpr const char* keepOpen = "keep-open";
inline constexpr const char* volumeMax = "volume-max";
inline constexpr const char* demuxerMaxBytes = "demuxer-max-bytes";
inline constexpr const char* gpuHwdecInterop = "gpu-hwdec-interop";

// Per-stream network options.
inline constexpr const char* userAgent = "user-agent";
inline constexpr const char* httpHeaderFields = "http-header-fields";
inline constexpr const char* tlsVerify = "tls-verify";
inline constexpr const char* tlsCaFile = "tls-ca-file";

// Picture options set by the video view.
inline constexpr const char* keepAspect = "keepaspect";
inline constexpr const char* panscan = "panscan";
inline constexpr const char* background = "background";
inline constexpr const char* scale = "scale";
inline constexpr const char* downscale = "dscale";
inline constexpr const char* chromaScale = "cscale";
inline constexpr const char* dither = "dither-depth";

// Subtitle style options set by the video view.
inline constexpr const char* subVisibility = "sub-visibility";
// mpv counts this and the margins below for a picture 720 pixels high. For a view 540 logical
// pixels high at device pixel ratio 2, VideoView's factor is 720 / 1080 * 2 = 1.33, so size 24 is
// passed as 32.00.
inline constexpr const char* subFontSize = "sub-font-size";
inline constexpr const char* subColor = "sub-color";
inline constexpr const char* subBackColor = "sub-back-color";
inline constexpr const char* subBorderSize = "sub-border-size";
inline constexpr const char* subShadowOffset = "sub-shadow-offset";
inline constexpr const char* subMarginX = "sub-margin-x";
inline constexpr const char* subMarginY = "sub-margin-y";
inline constexpr const char* subAlignX = "sub-align-x";
inline constexpr const char* subAssOverride = "sub-ass-override";
inline constexpr const char* subScaleByWindow = "sub-scale-by-window";

// Commands.
inline constexpr const char* cmdLoadFile = "loadfile";
inline constexpr const char* cmdSeek = "seek";
inline constexpr const char* cmdStop = "stop";

// Values.
inline constexpr const char* yes = "yes";
// More than a flag: VideoView passes it to sub-visibility to hide subtitles and to dither-depth to
// switch dithering off.
inline constexpr const char* no = "no";
inline constexpr const char* automatic = "auto";
inline constexpr const char* inf = "inf";
inline constexpr const char* replace = "replace";
inline constexpr const char* absolute = "absolute";
// As the value of vo it makes mpv draw through the render API, which MpvRenderContext uses,
// instead of opening a window.
inline constexpr const char* libmpvOutput = "libmpv";

}  // namespace mpvname
