// UtilRepository: the dialogs, messages, time formats and small helpers shared by the screens,
// and the program update. The device identifier lives in UtilRepository.cpp.

#include <QByteArray>
#include <QCoroProcess>
#include <QCoroTimer>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>

#include "platform/device/SignatureCheck.h"
#include "platform/http/HttpClient.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/AnswerLimits.h"

// Texts come from the localized catalogues the application has installed (id-based: the key is the id).

namespace {

// Dialog contents are named by their place among the views; the views resolve the name.
const QString kPinPrompt = QStringLiteral("widgets/PinCodeWidget");

QVariantMap paddingMap(const QMarginsF& m) {
  return {{QStringLiteral("paddingLeft"), m.left()},
          {QStringLiteral("paddingTop"), m.top()},
          {QStringLiteral("paddingRight"), m.right()},
          {QStringLiteral("paddingBottom"), m.bottom()}};
}

}  // namespace

// The box's own settings and the content's go to the view in one map, but contentProperties stays
// nested under its own key, so a content property called "title" cannot overwrite the box title.
int UtilRepository::showAlertDialog(PageContext& context, const QUrl& content, const QVariantMap& contentProperties,
                                    const QString& title, qreal height, qreal width, const AlertStyle& style,
                                    PageContext::DialogActions actions) {
  QVariantMap properties = paddingMap(style.contentPadding);
  properties.insert(QStringLiteral("title"), title);
  properties.insert(QStringLiteral("boxHeight"), height);
  properties.insert(QStringLiteral("boxWidth"), width);
  properties.insert(QStringLiteral("bgColor"), style.bgColor);
  // The key is left out, not sent empty, when no font is given, so the view can tell that it
  // should use its default.
  if (style.titleStyle) properties.insert(QStringLiteral("titleStyle"), *style.titleStyle);
  properties.insert(QStringLiteral("contentSource"), content);
  properties.insert(QStringLiteral("contentProperties"), contentProperties);
  return context.openDialog(QStringLiteral("AlertDialog"), properties, std::move(actions));
}

int UtilRepository::showYesNoAlertDialog(PageContext& context, std::function<void()> onConfirm,
                                         const QString& description, const QString& title, qreal height,
                                         std::function<void()> onCancel) {
  return context.openDialog(QStringLiteral("YesNoAlertDialog"),
                            {{QStringLiteral("title"), title},
                             {QStringLiteral("description"), description},
                             {QStringLiteral("boxHeight"), height}},
                            {std::move(onConfirm), std::move(onCancel), {}});
}

void UtilRepository::showToast(PageContext& context, const QString& text, std::optional<qreal> bottomPadding,
                               qreal width) {
  // Without a given padding, a window 900 high gives 900 / 2 - 30 = 420.
  const qreal padding = bottomPadding ? *bottomPadding : context.windowSize().height() / 2 - 30;
  context.showToastMessage(text, padding, width);
}

int UtilRepository::showProgressing(PageContext& context) {
  return context.openDialog(QStringLiteral("ProgressDialog"), {}, {});
}

// The success callback takes the first action slot, the one showYesNoAlertDialog() uses for Yes.
// The sizes are height 350, then width 400.
int UtilRepository::showLockAlert(PageContext& context, std::function<void()> onSuccess) {
  return showAlertDialog(context, QUrl(kPinPrompt), {}, qtTrId("parent_control").toUpper(), 350, 400, {},
                         {std::move(onSuccess), {}, {}});
}

// A stored empty text counts as no PIN. PlaylistRepository::load() sends this same value to the
// backend when the PIN is not yet synchronised there.
QString UtilRepository::getLockCode() const {
  const QString stored = m_storage.getCoreData(QStringLiteral("lock-code"));
  return stored.isEmpty() ? globals().defaultLockCode : stored;
}

QString UtilRepository::getTimeFormat(bool visiableDate) const {
  // Only the exact text "24-hour" selects the 24-hour clock; a missing or different value gives
  // the 12-hour one.
  const bool hours24 = m_storage.getCoreData(QStringLiteral("time-format")) == QStringLiteral("24-hour");
  if (visiableDate) return hours24 ? QStringLiteral("MMM dd . HH:mm") : QStringLiteral("MMM dd . hh:mm AP");
  return hours24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm AP");
}

// The fixed locale keeps the result independent of the system language: 15:05 on 5 March reads
// "Mar 05 . 03:05 PM" with date and 12-hour clock.
QString UtilRepository::formatTime(const QDateTime& time, bool visiableDate) const {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, getTimeFormat(visiableDate));
}

// Surrounding blanks are accepted; empty text, a fraction or other non-numeric text gives an empty
// result instead of a time in 1970.
QString UtilRepository::getProgramTime(const QString& seconds) const {
  bool ok = false;
  const qint64 value = seconds.trimmed().toLongLong(&ok);
  if (!ok) return QString();
  return formatTime(QDateTime::fromSecsSinceEpoch(value).toLocalTime(), false);
}

// 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds, so "01 : 02 : 05". Below one hour
// the hours are dropped: 65 gives "01 : 05". Negative input reads as "00 : 00".
QString UtilRepository::getTimeStrFromSeconds(qint64 seconds) {
  if (seconds < 0) seconds = 0;
  const qint64 hours = seconds / 3600;
  const qint64 minutes = (seconds % 3600) / 60;
  const qint64 rest = seconds % 60;
  // Pads to at least two digits and never cuts, so 100 hours stay "100".
  auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  const QString tail = two(minutes) + QStringLiteral(" : ") + two(rest);
  return hours > 0 ? two(hours) + QStringLiteral(" : ") + tail : tail;
}

// Matches anywhere in the text and in any letter case; the word need not stand alone.
bool UtilRepository::isAdult(const QString& text) {
  const QString lower = text.toLower();
  return lower.contains(QStringLiteral("adult")) || lower.contains(QStringLiteral("xxx")) ||
         lower.contains(QStringLiteral("porn"));
}

// Characters outside the Base64 alphabet are skipped by Qt, not reported, so a caller cannot learn
// from the result that the input was malformed.
QString UtilRepository::decodeBase64(const QString& text) {
  return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

bool UtilRepository::isSvgFile(const QString& path) {
  return path.toLower().endsWith(QStringLiteral(".svg"));
}

// Compares as sets: order and repeats do not count, so a, b, a equals b, a.
bool UtilRepository::isEqualLists(const QStringList& a, const QStringList& b) {
  const QSet<QString> left(a.cbegin(), a.cend());
  const QSet<QString> right(b.cbegin(), b.cend());
  return left == right;
}

// Six digits get an opaque alpha in front: "#1E90FF" becomes FF1E90FF. Eight digits are read as
// they stand, alpha first. Empty, overlong or non-hexadecimal text gives the same dark colour that
// AlertDialogStyle uses as its background.
QColor UtilRepository::stringToColor(const QString& text) {
  const QColor fallback = QColor::fromRgba(0xFF141414);
  QString hex = text;
  hex.remove(QLatin1Char('#'));
  if (hex.size() == 6) hex.prepend(QStringLiteral("FF"));
  if (hex.isEmpty() || hex.size() > 8) return fallback;
  bool ok = false;
  const quint32 argb = hex.toUInt(&ok, 16);
  return ok ? QColor::fromRgba(argb) : fallback;
}

// Scheme and host are both required: "example.com/list" parses as a bare path and is refused, and
// so is a file address without a host.
bool UtilRepository::isValidURL(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

bool UtilRepository::isLargeWindow(const PageContext& context) {
  return isLargeWindow(context.windowSize());
}

// Both limits are exclusive: a window exactly 1400 wide or 800 high still gets the smaller layout.
bool UtilRepository::isLargeWindow(QSizeF windowSize) {
  return windowSize.width() > 1400 && windowSize.height() > 800;
}

QSize UtilRepository::getDisplaySize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen attached the result is the invalid default QSize, whose width and height are
  // -1.
  return screen ? screen->size() : QSize();
}

// Ends early when the versions match or the store page handles the update; otherwise it downloads,
// verifies, runs the installer and closes the program. The page tree can go away during each wait,
// so `alive` is tested before `context` is used again.
QCoro::Task<> UtilRepository::updateApp(PageContext& context) {
  QPointer<QObject> alive(context.contextObject());
  const auto& g = globals();
  if (g.appVersion == g.latestVersion) {
    showToast(context, qtTrId("current_is_latest_version"), 50);
    co_return;
  }
  const QString failed = QStringLiteral("Faild to update the version");
  if (g.storeBuild) {
    const QUrl page(g.storeProductUrl);
    if (!page.isValid() || page.isEmpty() || !context.openExternalUrl(page)) showToast(context, failed);
    co_return;
  }

  const int progress = showProgressing(context);
  QString version = g.latestVersion;
  // Leaves digits and dots only, so the announced text cannot bring a path separator into the file
  // name: "v2.1.0-beta" becomes "2.1.0".
  version.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
  const QString installer = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                            QStringLiteral("/Norvane Player v") + version + QStringLiteral(".exe");
  HttpClient client;
  const HttpResponse answer = co_await client.download(QUrl(g.updateLink), installer, AnswerLimits::kInstaller);
  if (!alive) co_return;
  // After a failed download the progress stays until the user dismisses it.
  if (answer.succeeded()) context.closeDialog(progress);

  // The conditions are tested left to right, so the signature is checked only on a complete answer
  // with status 200, and the installer starts only after verify() accepts it.
  if (answer.succeeded() && answer.status == 200 && SignatureCheck::verify(installer, g.updatePublisher)) {
    QProcess process;
    const bool started = co_await qCoro(process).start(installer, {});
    // Waits without a time limit, since the user may take long over the installer. `process` must
    // live until then: destroying a running QProcess kills it.
    const bool finished = started && co_await qCoro(process).waitForFinished(std::chrono::milliseconds(-1));
    if (!alive) co_return;
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
      showToast(context, QStringLiteral("Please restart the application to update"));
      // Long enough for the message to be read.
      co_await QCoro::sleepFor(std::chrono::seconds(1));
      if (alive) context.exitApp(0);
      co_return;
    }
  }
  // Reached by a failed download, another status, a refused signature, a failed start, and an
  // installer that crashed or returned a non-zero code.
  showToast(context, failed);
}
