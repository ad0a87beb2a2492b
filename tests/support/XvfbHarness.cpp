/*
 * Drives a real program on an X display from test code: helper processes grab the screen and send
 * input, image functions turn the grabs into numbers, and the waits poll both together. Layout
 * checks take a JSON snapshot, either given directly or fetched from the running program through a
 * request file and an answer file, and turn it into readable faults. PlayerRun prepares the folder
 * and environment that this exchange relies on. DemoServers chooses ports and passwords, writes
 * them into two settings files and starts the panel before the backend. Its addresses are usable
 * once start() has succeeded, and PlayerRun writes the address it gets into the settings while it
 * is constructed, so the servers come first.
 */
#include "XvfbHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "TestUtil.h"

namespace e2e {

// Blocks for up to 20 seconds. A program that cannot be started makes waitForFinished() return
// false, so it ends as a plain false like a crash, a timeout or a nonzero exit code. After a
// timeout the destructor of QProcess kills the tool, so it does not outlive this call.
bool runTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool screenshot(const QString& path) {
  // The old file goes first, so that a failed grab cannot pass off an earlier picture as the
  // present screen. The size check then turns away a run that exits with 0 but leaves no file or
  // an empty one.
  QFile::remove(path);
  return runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}) &&
         QFileInfo(path).size() > 0;
}

bool pointerTo(int x, int y) {
  return runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

// Clicks only when the move worked, so a failed move does not press the button at the old
// position.
bool clickAt(int x, int y) {
  return pointerTo(x, y) && runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

bool doubleClickAt(int x, int y) {
  // Both clicks come from one xdotool run, 80 ms apart. Two runs would add the start of a process
  // to the gap, which could stretch it past the double-click interval.
  return pointerTo(x, y) &&
         runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

bool pressKey(const QString& key) {
  return runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// The pause of 60 ms for each key counts against the 20 seconds of runTool(): a text of more than
// roughly 330 characters is reported as failed after part of it was typed.
bool typeText(const QString& text) {
  return runTool(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

// A sample counts as changed when its red, green and blue differences add up to more than 30: 10
// in each channel gives 30 and does not count, 11 in each gives 33 and does. Unreadable pictures,
// unequal sizes and an area outside the picture give 1.0, so a caller waiting for two grabs to be
// alike does not take a missing one for a still screen.
double difference(const QString& a, const QString& b, int x0, int y0, int width, int height) {
  const QImage left(a), right(b);
  if (left.isNull() || left.size() != right.size()) return 1.0;
  // pixel() needs coordinates inside the picture, hence the clipping. For a QRect, right() and
  // bottom() are the last column and row that still belong to it, which is why the loops run with
  // <=.
  const QRect area = QRect(x0, y0, width, height).intersected(left.rect());
  if (area.isEmpty()) return 1.0;
  qint64 changed = 0, seen = 0;
  // Steps of 4 both ways read a sixteenth of the pixels: 1920x1080 gives 480 * 270 = 129600
  // samples. A change narrower than four pixels can fall between them.
  for (int y = area.top(); y <= area.bottom(); y += 4) {
    for (int x = area.left(); x <= area.right(); x += 4) {
      const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
      ++seen;
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 30) ++changed;
    }
  }
  return seen == 0 ? 1.0 : double(changed) / double(seen);
}

double difference(const QString& a, const QString& b) {
  // Read here just for its size; the longer overload opens both files itself and checks that they
  // match.
  const QImage left(a);
  if (left.isNull()) return 1.0;
  return difference(a, b, 0, 0, left.width(), left.height());
}

double brightShare(const QString& path, int x, int y, int width, int height) {
  const QImage image(path);
  const QRect area = QRect(x, y, width, height).intersected(image.rect());
  if (image.isNull() || area.isEmpty()) return 0;
  int bright = 0;
  for (int j = area.top(); j <= area.bottom(); ++j) {
    for (int i = area.left(); i <= area.right(); ++i) bright += qGray(image.pixel(i, j)) > 140;
  }
  return double(bright) / double(width * height);
}

// Gets the standard deviation in one pass, as the root of the mean square minus the squared mean.
// Half black (0) and half white (255) gives a mean of 127.5 and a mean square of 32512.5, so the
// root of 32512.5 - 16256.25, which is 127.5 and the highest possible result. One flat grey gives
// 0, and so does a missing picture.
double variation(const QString& path, const QRect& area) {
  // This format holds one byte for each pixel, so line[x] below is the grey level of column x.
  const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
  if (image.isNull()) return 0;
  const QRect r = area.intersected(image.rect());
  if (r.isEmpty()) return 0;
  double sum = 0, squares = 0;
  const double n = double(r.width()) * r.height();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = r.left(); x <= r.right(); ++x) {
      sum += line[x];
      squares += double(line[x]) * line[x];
    }
  }
  const double mean = sum / n;
  // Rounding can leave the difference slightly below zero on an even area, and the root of a
  // negative number would be NaN.
  return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

bool waitForScreen(const QString& path, const std::function<bool(const QString&)>& shown,
                   std::chrono::milliseconds timeout) {
  // The condition takes a new grab each time it is polled and asks `shown` only if the grab
  // worked, so `shown` does not have to cope with a failed screenshot.
  return testutil::waitUntil([&] { return screenshot(path) && shown(path); }, timeout);
}

// Compares neighbouring grabs, not the present screen with the first one: while they differ, the
// newest becomes the reference, so a screen that has changed a lot but come to rest still passes.
// An area wholly outside the screen gives a difference of 1.0 and therefore runs into the timeout.
bool waitForStill(const QString& path, const QRect& area, std::chrono::milliseconds timeout) {
  const QString previous = path + QStringLiteral(".previous.png");
  if (!screenshot(previous)) return false;
  const bool still = testutil::waitUntil(
      [&] {
        // Unlike a plain sleep, qWait() keeps the event loop of the test running, so anything the
        // test itself serves from this thread goes on meanwhile.
        QTest::qWait(400);
        if (!screenshot(path)) return false;
        // Allows small moving details such as a text cursor: an area of 400x400 has 100 * 100 =
        // 10000 samples, of which up to 19 may change.
        if (difference(previous, path, area.x(), area.y(), area.width(), area.height()) < 0.002) return true;
        // QFile::copy() does not overwrite, so without this the reference would remain the first
        // grab.
        QFile::remove(previous);
        QFile::copy(path, previous);
        return false;
      },
      timeout);
  QFile::remove(previous);
  return still;
}

QString artifactsFolder() {
  const QString artifacts = QStringLiteral(NORVANE_BINARY_DIR "/artifacts");
  // mkpath() also succeeds for a folder that exists, so callers need not care who comes first.
  QDir().mkpath(artifacts);
  return artifacts;
}

namespace {

// Expects [x, y, width, height]. A missing value, another type or another length becomes an empty
// rectangle.
QRectF rectOf(const QJsonValue& value) {
  const QJsonArray r = value.toArray();
  return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()) : QRectF();
}

// Rounded for the messages alone; the checks compare the exact rectangles.
QString placeOf(const QRectF& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

QString nameOf(const QJsonObject& text) {
  // simplified() turns line breaks into spaces, which keeps a fault on one line. A text of more
  // than 40 characters becomes its first 39 and an ellipsis, 40 in all.
  QString shown = text.value(QStringLiteral("text")).toString().simplified();
  if (shown.size() > 40) shown = shown.left(39) + QChar(0x2026);
  // One arg() call with both strings fills both places in a single pass, so a "%2" inside the
  // shown text is not taken for a placeholder.
  return QStringLiteral("\"%1\" (%2)").arg(shown, text.value(QStringLiteral("path")).toString());
}

// Qt's Text.ElideNone.
constexpr int kElideNone = 3;
// Line boxes, not ink: a line drawn from a fallback face (Arabic) carries a few pixels of leading
// above and below its letters, so neighbouring lines may share a sliver of box without touching.
// More than four pixels of both width and height in common are a real overlap.
constexpr qreal kOverlapSlack = 4;

void keepSnapshot(const QJsonObject& snapshot, const QString& name) {
  QFile file(artifactsFolder() + QStringLiteral("/layout_") + name + QStringLiteral(".json"));
  if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(snapshot).toJson(QJsonDocument::Indented));
}

}  // namespace

// Works in two passes: the first judges the texts one by one and collects the visible ones, the
// second compares the collected ones in pairs. What the first pass skips takes no part in the
// second. A text can cause several faults, since a fault does not end its checks.
QStringList layoutFaults(const QJsonObject& snapshot) {
  QStringList faults;
  const QJsonObject window = snapshot.value(QStringLiteral("window")).toObject();
  const QRectF windowRect(0, 0, window.value(QStringLiteral("width")).toDouble(),
                          window.value(QStringLiteral("height")).toDouble());
  // Missing JSON members read as 0, so an empty snapshot ends here too. Otherwise, having no
  // texts, it would count as a page without faults.
  if (windowRect.isEmpty()) return {QStringLiteral("the probe reported no window")};
  struct Shown {
    QJsonObject text;
    QRectF area;
  };
  std::vector<Shown> shown;
  for (const QJsonValue& value : snapshot.value(QStringLiteral("texts")).toArray()) {
    const QJsonObject text = value.toObject();
    // Faded out (a page leaving, a toast gone) or scrolled or clipped away entirely: not seen.
    if (text.value(QStringLiteral("opacity")).toDouble() < 0.05) continue;
    if (text.value(QStringLiteral("shown")).isNull()) continue;
    const QRectF area = rectOf(text.value(QStringLiteral("shown")));
    // One pixel of tolerance on each side: in a 1300x800 window, -1 to 1301 across and -1 to 801
    // down are accepted.
    if (!windowRect.adjusted(-1, -1, 1, 1).contains(area))
      faults << QStringLiteral("%1 at %2 lies outside the %3x%4 window")
                    .arg(nameOf(text), placeOf(area))
                    .arg(windowRect.width())
                    .arg(windowRect.height());
    // Gives one fault for each clipping item that neither scrolls nor is a MarqueeText. The
    // message shows the `drawn` rectangle, while the other checks work on the `shown` one.
    for (const QJsonValue& cut : text.value(QStringLiteral("cutBy")).toArray()) {
      const QJsonObject by = cut.toObject();
      const QString type = by.value(QStringLiteral("type")).toString();
      if (by.value(QStringLiteral("scrolls")).toBool() || type == QStringLiteral("MarqueeText")) continue;
      faults << QStringLiteral("%1 drawn at %2 is cut off by its clipping %3, without an ellipsis")
                    .arg(nameOf(text), placeOf(rectOf(text.value(QStringLiteral("drawn")))), type);
    }
    if (text.value(QStringLiteral("truncated")).toBool() && text.value(QStringLiteral("elide")).toInt() == kElideNone)
      faults << QStringLiteral("%1 at %2 loses lines without an ellipsis").arg(nameOf(text), placeOf(area));
    shown.push_back({text, area});
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 meets each pair once and no text with itself: three texts give 0-1, 0-2
    // and 1-2.
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i].text.value(QStringLiteral("layer")) != shown[j].text.value(QStringLiteral("layer"))) continue;
      const QRectF common = shown[i].area.intersected(shown[j].area);
      // Both sides must exceed the slack: a shared strip 200 wide and 3 high is passed over, a
      // patch of 5x5 is a fault.
      if (common.width() <= kOverlapSlack || common.height() <= kOverlapSlack) continue;
      faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                    .arg(nameOf(shown[i].text), placeOf(shown[i].area), nameOf(shown[j].text), placeOf(shown[j].area));
    }
  }
  return faults;
}

// The overload that asks the program ends here as well, so both keep their snapshots in the same
// way. A page without faults writes nothing and leaves a snapshot of that name from an earlier run
// where it is.
QStringList checkLayout(const QJsonObject& snapshot, const QString& name) {
  const QStringList faults = layoutFaults(snapshot);
  if (!faults.isEmpty()) keepSnapshot(snapshot, name);
  return faults;
}

// Talks to the program through files: remove the old answer, put down a request, wait for the new
// answer. The request holds the wanted size, such as "1300x800", or nothing for the window as it
// is. Whatever goes wrong on the way comes back as a list of one fault, so callers need no second
// way of reporting errors.
QStringList checkLayout(const QString& probeFile, const QString& name, std::chrono::milliseconds timeout, QSize size) {
  // Has to come before the request: the wait below looks only for the file's existence, so an old
  // answer would end it at once, and a removal after the request could hit the new answer.
  QFile::remove(probeFile);
  QFile request(probeFile + QStringLiteral(".request"));
  // Written beside and renamed into place: the program never reads a request half-written.
  QFile draft(request.fileName() + QStringLiteral(".draft"));
  if (!draft.open(QIODevice::WriteOnly)) return {QStringLiteral("cannot ask for the layout: ") + draft.fileName()};
  if (!size.isEmpty()) draft.write(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toLatin1());
  draft.close();
  // QFile::rename() does not replace an existing file, so a request that nobody picked up would
  // block this one.
  QFile::remove(request.fileName());
  if (!draft.rename(request.fileName())) return {QStringLiteral("cannot ask for the layout: ") + request.fileName()};
  if (!testutil::waitUntil([&] { return QFileInfo::exists(probeFile); }, timeout)) {
    // Takes the question back, so that a program that comes round late does not answer when nobody
    // waits any more.
    QFile::remove(request.fileName());
    return {QStringLiteral("the program did not answer the layout probe within %1 ms").arg(timeout.count())};
  }
  QFile answer(probeFile);
  QJsonParseError error{};
  const QJsonDocument document =
      answer.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(answer.readAll(), &error) : QJsonDocument();
  if (!document.isObject()) return {QStringLiteral("the layout probe's answer is not JSON: ") + error.errorString()};
  if (!size.isEmpty()) {
    // What the check looked at, to look at as well.
    const QString picture = artifactsFolder() + QStringLiteral("/layout_%1.png").arg(name);
    // The picture is copied before the size is compared, so it can be looked at when the window
    // came out wrong too. It is removed first because copy() does not overwrite.
    QFile::remove(picture);
    QFile::copy(probeFile + QStringLiteral(".png"), picture);
    const QJsonObject window = document.object().value(QStringLiteral("window")).toObject();
    const QSize got(window.value(QStringLiteral("width")).toInt(), window.value(QStringLiteral("height")).toInt());
    if (got != size)
      return {QStringLiteral("the window was %1x%2, not the %3x%4 asked for")
                  .arg(got.width())
                  .arg(got.height())
                  .arg(size.width())
                  .arg(size.height())};
  }
  return checkLayout(document.object(), name);
}

::testing::AssertionResult layoutClean(const QStringList& faults) {
  if (faults.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.size() << " layout fault(s):\n  "
                                       << faults.join(QStringLiteral("\n  ")).toStdString();
}

// Runs a copy of the executable because the settings file goes beside it and each run needs its
// own. Failures are not thrown but leave ready() false, so ask it before start(). `extraSettings`
// is added as it stands at the end of the settings and has to bring its own line breaks between
// entries.
PlayerRun::PlayerRun(const QString& apiUrl, const QString& lang, const QString& extraSettings)
    : m_root(testutil::tempRoot() + QStringLiteral("/e2e-XXXXXX")) {
  const QString player = QStringLiteral(NORVANE_BINARY_DIR "/src/norvane-player");
  const QString bin = m_root.filePath(QStringLiteral("bin"));
  QDir().mkpath(bin);
  m_executable = bin + QStringLiteral("/norvane-player");
  m_ready = QFileInfo(player).isExecutable() && QFile::copy(player, m_executable);
  QFile env(bin + QStringLiteral("/.env"));
  m_ready = m_ready && env.open(QIODevice::WriteOnly) &&
            env.write(QStringLiteral("API_URL=%1\nAPP_VERSION=1.0.0\nIS_BUILD_FOR_STORE=0\n%2")
                          .arg(apiUrl, extraSettings)
                          .toUtf8()) > 0;
  m_environment = QProcessEnvironment::systemEnvironment();
  // With these three under the temporary root, a run starts without saved state and leaves the
  // user's own folders alone.
  m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
  m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
  m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
  m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  m_environment.insert(QStringLiteral("LANG"), lang);
  // LC_ALL takes precedence over LANG, and LANGUAGE over both when translations are chosen, so
  // values inherited from the calling shell would defeat `lang`.
  m_environment.remove(QStringLiteral("LC_ALL"));
  m_environment.remove(QStringLiteral("LANGUAGE"));
  // checkLayout() builds the same path again. The two must stay equal, or its requests go
  // unanswered until the timeout.
  m_environment.insert(QStringLiteral("NORVANE_LAYOUT_PROBE"), m_root.filePath(QStringLiteral("layout.json")));
}

// The process must end before this PlayerRun does, since its executable and data lie in the
// temporary folder that goes with it. True means that the process started, not that a window is
// up.
bool PlayerRun::start(QProcess& process, bool forwarded) const {
  process.setProcessEnvironment(m_environment);
  if (forwarded) process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(m_executable, {});
  return process.waitForStarted(10000);
}

QString PlayerRun::dataFolder() const {
  return m_root.filePath(QStringLiteral("data"));
}

// Asks twice, one after the other, through the same probe file. The second name gets "_1300x800"
// added so that its artefacts do not overwrite those of the first. The e2e:: prefix is needed
// because this member hides the free functions of the same name.
QStringList PlayerRun::checkLayout(const QString& name) const {
  const QString probe = m_root.filePath(QStringLiteral("layout.json"));
  QStringList faults = e2e::checkLayout(probe, name);
  const QString tag = QStringLiteral("%1x%2").arg(kDefaultWindow.width()).arg(kDefaultWindow.height());
  for (const QString& fault :
       e2e::checkLayout(probe, name + QLatin1Char('_') + tag, std::chrono::seconds(15), kDefaultWindow))
    faults << QStringLiteral("[%1] %2").arg(tag, fault);
  return faults;
}

// Port 0 lets the system choose. The server closes on return, so the number is not reserved and
// should be put to use soon. 0 stands for failure.
int freeLoopbackPort() {
  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
  return server.serverPort();
}

namespace {

// Up to 16 hexadecimal digits, fewer when the number starts with zeros. With nothing but 0-9 and
// a-f, it fits into settings lines and URL queries without escaping.
QString randomSecret() {
  return QString::number(QRandomGenerator::global()->generate64(), 16);
}

bool listening(int port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, quint16(port));
  return socket.waitForConnected(300);
}

bool writeFile(const QString& path, const QString& text) {
  QFile file(path);
  // Compares bytes, as write() counts them: a non-ASCII character takes more than one in UTF-8, so
  // text.size() would not match.
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

const QString kPanelBinary = QStringLiteral(NORVANE_BINARY_DIR "/tools/server/panel/norvane-panel");

// The panel makes its clips with ffmpeg, which takes a minute on a busy machine: they are kept
// between runs under the build tree, in a folder per panel build (a rebuilt panel may make other
// clips; the folders of earlier builds are removed).
QString sharedMediaFolder() {
  const QString root = QStringLiteral(NORVANE_BINARY_DIR "/e2e-media");
  const QString name = QStringLiteral("panel-%1").arg(QFileInfo(kPanelBinary).lastModified().toMSecsSinceEpoch());
  // QDir::Dirs keeps the lock files out, which start() places beside these folders under names
  // that match the pattern too.
  for (const QString& old : QDir(root).entryList({QStringLiteral("panel-*")}, QDir::Dirs))
    if (old != name) QDir(QDir(root).filePath(old)).removeRecursively();
  // Creates the parent alone, which must exist before start() can make its lock file there. The
  // folder itself is just named here and handed to the panel.
  QDir().mkpath(root);
  return QDir(root).filePath(name);
}

}  // namespace

DemoServers::DemoServers() : m_root(testutil::tempRoot() + QStringLiteral("/demo-XXXXXX")) {}

// Stops the backend first, then the panel it points to. Each gets 5 seconds to end by itself and 5
// more after the kill, so this can take 20 seconds at worst. Left to the destructor of QProcess,
// they would be killed without a chance to finish.
DemoServers::~DemoServers() {
  for (QProcess* process : {&m_backend, &m_panel}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(5000)) {
      process->kill();
      process->waitForFinished(5000);
    }
  }
}

QString DemoServers::apiUrl() const {
  return QStringLiteral("http://127.0.0.1:%1/api/").arg(m_backendPort);
}

QString DemoServers::panelUrl() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(m_panelPort);
}

bool DemoServers::startOne(QProcess& process, const QString& binary, const QString& config, int port, QString* error) {
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardOutputFile(config + QStringLiteral(".log"));
  process.start(binary, {QStringLiteral("--config"), config});
  if (!process.waitForStarted(10000)) {
    if (error) *error = binary + QStringLiteral(" did not start");
    return false;
  }
  // The panel makes its clips with ffmpeg the first time: allow for that.
  const bool up = testutil::waitUntil([&] { return process.state() != QProcess::Running || listening(port); },
                                      std::chrono::seconds(180));
  // The wait also ends when the process exits, which saves sitting out the three minutes, so `up`
  // alone does not mean success and the state is asked again.
  if (!up || process.state() != QProcess::Running) {
    if (error) *error = binary + QStringLiteral(" did not listen; see ") + config + QStringLiteral(".log");
    return false;
  }
  return true;
}

// Ports and passwords come first because both settings files contain them, and the backend's
// playlist addresses point at the panel. When the backend fails, the panel goes on running until
// the destructor stops it.
bool DemoServers::start(QString* error) {
  if (!m_root.isValid()) {
    if (error) *error = QStringLiteral("no temporary folder");
    return false;
  }
  m_panelPort = freeLoopbackPort();
  m_backendPort = freeLoopbackPort();
  // The first port is free again when the second is asked for, so the system may hand out the same
  // number twice.
  if (m_panelPort == 0 || m_backendPort == 0 || m_panelPort == m_backendPort) {
    if (error) *error = QStringLiteral("no free ports");
    return false;
  }
  m_panelPassword = randomSecret();
  m_m3uPassword = randomSecret();
  const QString& m3uPassword = m_m3uPassword;
  const QString tmdbKey = randomSecret();
  const QString media = sharedMediaFolder();
  const QString panelConfig = m_root.filePath(QStringLiteral("panel.conf"));
  const QString backendConfig = m_root.filePath(QStringLiteral("backend.conf"));
  const QString panel = panelUrl();
  bool written = writeFile(panelConfig, QStringLiteral("host = 127.0.0.1\nport = %1\npublic-url = %2\ndata = %3\n"
                                                       "utc-offset = +02:00\nusername = demo\npassword = %4\n"
                                                       "m3u-username = m3u\nm3u-password = %5\ntmdb-key = %6\n")
                                            .arg(m_panelPort)
                                            .arg(panel, media, m_panelPassword, m3uPassword, tmdbKey));
  // The place %4, the panel's address, is filled twice: once for the playlist with the "demo"
  // login and once for the "m3u" login. The settings repeat the passwords and the tmdb-key written
  // for the panel above, so a change to one file needs the same change in the other.
  written =
      written &&
      writeFile(backendConfig,
                QStringLiteral("host = 127.0.0.1\nport = %1\ndata = %2\nlatest-version = 1.0.0\ntmdb-key = %3\n"
                               "demo-playlist-name = Norvane Demo Panel\n"
                               "demo-playlist-url = %4/get.php?username=demo&password=%5&type=m3u_plus&output=ts\n"
                               "starter-playlist = Norvane Demo M3U|%4/get.php?username=m3u&password=%6"
                               "&type=m3u_plus&output=ts\n")
                    .arg(m_backendPort)
                    .arg(m_root.filePath(QStringLiteral("backend")), tmdbKey, panel, m_panelPassword, m3uPassword));
  if (!written) {
    if (error) *error = QStringLiteral("cannot write the server settings");
    return false;
  }
  // Cases run side by side: one panel makes the clips, the others wait for them and reuse them.
  QLockFile clipsBeingMade(media + QStringLiteral(".lock"));
  if (!clipsBeingMade.tryLock(240000)) {
    if (error) *error = QStringLiteral("the demo clips in %1 stay locked").arg(media);
    return false;
  }
  const bool panelUp = startOne(m_panel, kPanelBinary, panelConfig, m_panelPort, error);
  clipsBeingMade.unlock();
  return panelUp && startOne(m_backend, QStringLiteral(NORVANE_BINARY_DIR "/tools/server/backend/norvane-backend"),
                             backendConfig, m_backendPort, error);
}

}  // namespace e2e
