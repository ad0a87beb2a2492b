#pragma once

// Shared pieces of the end-to-end tests that run the real program under a display server (CTest
// runs those cases, named Xvfb*, through xvfb-run): X tools (screenshots, pointer, keys), the
// program in a folder of its own with settings beside it, and the demo servers on free ports.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>

namespace e2e {

// Runs a helper program to its end; false when it cannot be run or fails.
bool runTool(const QString& program, const QStringList& arguments);
// A screenshot of the whole screen into `path` (PNG).
bool screenshot(const QString& path);
bool pointerTo(int x, int y);
bool clickAt(int x, int y);
bool doubleClickAt(int x, int y);
// An xdotool key name: "Return", "Escape", "Down", "ctrl+f", ...
bool pressKey(const QString& key);
// Types text into the focused field.
bool typeText(const QString& text);
// Share of pixels that differ noticeably between two screenshots of the same size (1 when they
// cannot be compared). `area` limits the comparison to a rectangle (x, y, width, height) when set.
double difference(const QString& a, const QString& b);
double difference(const QString& a, const QString& b, int x, int y, int width, int height);
// Share of pixels in a rectangle of a screenshot brighter than the dark pages (texts, pictures).
double brightShare(const QString& path, int x, int y, int width, int height);
// How much a rectangle of a screenshot varies: the standard deviation of its grey levels. Rows of
// posters and text vary; an empty page background barely does.
double variation(const QString& path, const QRect& area);
// Takes screenshots into `path` until `shown(path)` holds; false when it still does not after
// `timeout` (the last grab stays at `path` to look at). For waiting on what the screen shows
// instead of on a fixed time.
bool waitForScreen(const QString& path, const std::function<bool(const QString&)>& shown,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Waits until the screen stops changing (two grabs 400 ms apart nearly alike inside `area`),
// leaving the last grab at `path`; false when it keeps changing for `timeout`.
bool waitForStill(const QString& path, const QRect& area, std::chrono::milliseconds timeout = std::chrono::seconds(15));
// <build>/artifacts, created when missing.
QString artifactsFolder();

// The layout check of every page a walk visits, on what the program's layout probe reports
// (src/app/LayoutProbe.h): no two visible texts of the same layer (a page of the stack, a popup, the
// rest of the window) overlap,
// every text lies inside the window, and none is cut off without an ellipsis - neither by a clipping
// ancestor (a list's or a flickable's viewport only hides what is scrolled away, and a marquee
// scrolls its text through its own clip) nor by a line limit. Texts that are hidden, transparent or
// clipped away entirely are not looked at. One readable line per fault; none when the page is right.
QStringList layoutFaults(const QJsonObject& snapshot);
// Asks a program started with NORVANE_LAYOUT_PROBE=`probeFile` for its snapshot and checks it; no
// answer within `timeout` is a fault of its own. With faults, the snapshot is kept as
// <artifacts>/layout_<name>.json.
// A non-empty `size` asks for the page laid out in a window of that size (the program restores its
// own afterwards); a snapshot of another size is a fault.
QStringList checkLayout(const QString& probeFile, const QString& name,
                        std::chrono::milliseconds timeout = std::chrono::seconds(15), QSize size = {});
// Checks a snapshot taken in this process, keeping it as checkLayout() does.
QStringList checkLayout(const QJsonObject& snapshot, const QString& name);
// The window sizes every page is checked at: the maximised window of the 1920x1080 screen, and the
// program's default window.
inline const QSize kDefaultWindow(1300, 800);
// For EXPECT_TRUE: success when there are no faults, else a failure that lists them.
::testing::AssertionResult layoutClean(const QStringList& faults);

// The program in a folder of its own, with settings beside the executable that name the backend,
// and fresh data, cache and configuration folders; it runs in the language of `lang`
// ("en_US.UTF-8", "ar_EG.UTF-8").
class PlayerRun {
 public:
  PlayerRun(const QString& apiUrl, const QString& lang, const QString& extraSettings = {});
  bool ready() const { return m_ready; }
  // Starts the program; `forwarded` lets its output through, otherwise it is kept for reading.
  bool start(QProcess& process, bool forwarded = true) const;
  QString dataFolder() const;
  // The running program's layout check (see checkLayout()) at the window's own size and again in
  // the default 1300x800 window, the faults of the latter marked "[1300x800]"; `name` names the page
  // for the artefacts.
  QStringList checkLayout(const QString& name) const;

 private:
  QTemporaryDir m_root;
  QString m_executable;
  QProcessEnvironment m_environment;
  bool m_ready = false;
};

// The demo panel and the reference backend as the README's run command starts them, but on free
// loopback ports with their data in a temporary folder; only the panel's clips (made with ffmpeg
// the first time, a minute's work) are kept between runs under the build tree. Every new device gets the demo
// playlists: the panel account (id 0) and the panel's M3U export.
class DemoServers {
 public:
  DemoServers();
  ~DemoServers();
  DemoServers(const DemoServers&) = delete;
  DemoServers& operator=(const DemoServers&) = delete;

  // Starts both and waits until they listen (bounded); false with the reason in `error`.
  bool start(QString* error);
  QString apiUrl() const;    // http://127.0.0.1:<port>/api/
  QString panelUrl() const;  // http://127.0.0.1:<port>
  QString panelUsername() const { return QStringLiteral("demo"); }
  QString panelPassword() const { return m_panelPassword; }
  // The line that may only read the M3U export (user "m3u"), and the export's address for it.
  QString m3uPassword() const { return m_m3uPassword; }
  QString m3uPlaylistUrl() const {
    return panelUrl() + QStringLiteral("/get.php?username=m3u&password=") + m_m3uPassword +
           QStringLiteral("&type=m3u_plus&output=ts");
  }
  int panelPort() const { return m_panelPort; }
  int backendPort() const { return m_backendPort; }

 private:
  bool startOne(QProcess& process, const QString& binary, const QString& config, int port, QString* error);
  QTemporaryDir m_root;
  QProcess m_panel;
  QProcess m_backend;
  int m_panelPort = 0;
  int m_backendPort = 0;
  QString m_panelPassword;
  QString m_m3uPassword;
};

// A free TCP port on loopback at the time of the call.
int freeLoopbackPort();

}  // namespace e2e
