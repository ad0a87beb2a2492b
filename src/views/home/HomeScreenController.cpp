/*
 * Keeps the state behind the home screen and tells QML when it changes. start() shows the first
 * body; after that most changes come through menuClicked(), which folds the menu, resets cover and
 * background and then runs an action or swaps the body. Covers reported by the bodies pass through
 * a restarting timer, so fast browsing does not change the picture at each step. Escape and
 * closing the window both end in confirmExit(), where a flag keeps a second prompt from opening.
 */
#include "views/home/HomeScreenController.h"

#include <QDateTime>
#include <QFile>
#include <cmath>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/ContentRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/ExitPrompt.h"
#include "views/shell/MyApp.h"

namespace {

// One row of the side menu. Rows must stand in the order of HomeScreenController::Entry, whose
// values index the table. Movies and series open the same page and differ only in contentsType,
// which is null where the page takes no such input.
struct MenuEntry {
  const char* titleKey;
  const char* icon;
  const char* page;  // body page below views/; empty for entries without a body
  const char* contentsType;
};

// In menu order; the index is what a click reports.
constexpr MenuEntry kEntries[] = {
    {"search", "menu_search.png", "search/SearchScreen", nullptr},
    {"home", "menu_home.png", "latest/LatestScreen", nullptr},
    {"live_tv", "menu_live.png", "channels/ChannelsScreen", nullptr},
    {"movies", "menu_movie.png", "contents/ContentsScreen", "movie"},
    {"series", "menu_series.png", "contents/ContentsScreen", "series"},
    {"catch_up", "menu_catchup.png", "reply/ReplyScreen", nullptr},
    {"playlist", "playlist.png", "playlist/PlaylistScreen", nullptr},
    {"reload", "reload.png", "", nullptr},
    {"account", "menu_account.png", "", nullptr},
    {"settings", "menu_setting.png", "setting/SettingScreen", nullptr},
};
constexpr int kEntryCount = static_cast<int>(std::size(kEntries));

// Entries whose body reports covers that the background shows. The movies page reports them
// exactly like the series page, so it shows them too.
bool showsCovers(int entry) {
  using E = HomeScreenController::Entry;
  return entry == E::Search || entry == E::Home || entry == E::Movies || entry == E::Series || entry == E::CatchUp;
}

}  // namespace

const QString HomeScreenController::kSettingsBackground = QStringLiteral("assets/images/bg_settings.png");
const QString HomeScreenController::kPlaylistBackground = QStringLiteral("assets/images/bg_playlist.png");

HomeScreenController::HomeScreenController(QObject* parent)
    : QObject(parent), m_backgroundPicture(kSettingsBackground) {
  // Single shot and restarted by each report: covers at 0 ms and 300 ms lead to one change at 700
  // ms, with the second cover.
  m_coverTimer.setSingleShot(true);
  m_coverTimer.setInterval(kCoverDelayMs);
  connect(&m_coverTimer, &QTimer::timeout, this, &HomeScreenController::applyPendingCover);
}

// "1700000000" gives 2023-11-14 in UTC but 2023-11-15 in a zone nine hours ahead, so the zone
// decides the day. "1700000000.9" is rounded down to the same second.
QString HomeScreenController::expiryTextFor(const QString& expireAt, const QTimeZone& zone) {
  const QString text = expireAt.trimmed();
  if (text.isEmpty()) return QStringLiteral("Unlimited");
  bool ok = false;
  qint64 seconds = text.toLongLong(&ok);
  if (!ok) {
    // Some panels send the end as a decimal number; anything else cannot be shown as a date.
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return AppLocalizations::text(QStringLiteral("unknown"));
    seconds = static_cast<qint64>(std::floor(value));
  }
  return QDateTime::fromSecsSinceEpoch(seconds, zone).toString(QStringLiteral("yyyy-MM-dd"));
}

void HomeScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  // Cuts all connections from the old app's user state to this object; otherwise it would go on
  // announcing expiry changes.
  if (m_app) disconnect(m_app->userBloc(), nullptr, this, nullptr);
  m_app = app;
  if (m_app) connect(m_app->userBloc(), &UserBloc::stateChanged, this, &HomeScreenController::expiryTextChanged);
  emit appChanged();
  emit expiryTextChanged();
}

QString HomeScreenController::expiryText() const {
  return expiryTextFor(m_app ? m_app->userBloc()->expireAt() : QString());
}

QUrl HomeScreenController::bodySource() const {
  if (m_bodyPage.isEmpty()) return {};
  // QFile does not understand qrc: URLs, so the check below puts a colon before the path:
  // "/a/b.qml" becomes ":/a/b.qml", the resource's file name.
  const QUrl url = Navigator::pageUrl(m_bodyPage);
  // Pages that are not part of this build leave the body empty.
  return QFile::exists(QLatin1Char(':') + url.path()) ? url : QUrl();
}

QVariantList HomeScreenController::menuEntries() const {
  QVariantList entries;
  for (int i = 0; i < kEntryCount; ++i) {
    QString icon = QString::fromLatin1(kEntries[i].icon);
    bool ownColours = false;
    // A known update gives the settings entry its own icon, and it is then the one entry with
    // keepsColours set.
    if (i == Settings && globals().updateAvailable) {
      icon = QStringLiteral("menu_setting_with_noti.png");
      ownColours = true;
    }
    entries.append(QVariantMap{{QStringLiteral("index"), i},
                               {QStringLiteral("titleKey"), QString::fromLatin1(kEntries[i].titleKey)},
                               {QStringLiteral("icon"), icon},
                               {QStringLiteral("keepsColours"), ownColours}});
  }
  return entries;
}

void HomeScreenController::start() {
  // A second call would throw the user back to the Home body.
  if (m_started) return;
  m_started = true;
  auto& g = globals();
  g.storeBuild = g.storeBuildSetting == QStringLiteral("1");
  if (m_app) m_app->setCloseHandler(this, [this] { confirmExit(); });
  // Set directly and not through menuClicked(): Home is already the selected entry, and no search
  // or cover needs resetting.
  setBody(QString::fromLatin1(kEntries[Home].page), {});
  emit menuEntriesChanged();
}

void HomeScreenController::afterFirstLayout() {
  const auto& g = globals();
  if (!m_app || !g.updateAvailable) return;
  const QString description =
      AppLocalizations::withVersion(AppLocalizations::text(QStringLiteral("update_descr")), g.latestVersion);
  // The dialog may be answered after this screen is gone, so the callback holds a guarded pointer
  // and tests it before use.
  QPointer<HomeScreenController> self(this);
  m_app->openDialog(QStringLiteral("YesNoAlertDialog"),
                    {{QStringLiteral("title"), AppLocalizations::text(QStringLiteral("update_title"))},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("boxHeight"), 300}},
                    {[self] {
                       if (self && self->m_app) servicesOf(self->m_app).util->updateApp(*self->m_app);
                     },
                     {},
                     {}});
}

// Page and inputs are compared together, because going from movies to series changes only the
// inputs. Both are stored before the single signal, so QML never reads a new page with old inputs.
// Choosing the entry already shown leaves its body as it is.
void HomeScreenController::setBody(const QString& page, const QVariantMap& inputs) {
  if (m_bodyPage == page && m_bodyInputs == inputs) return;
  m_bodyPage = page;
  m_bodyInputs = inputs;
  emit bodyChanged();
}

void HomeScreenController::menuClicked(int index) {
  if (index < 0 || index >= kEntryCount) return;
  // The menu folds away before the entry's action.
  setMenuExpanded(false);
  // The account entry only opens a dialog over the current body, so selection, search, cover and
  // background stay as they are.
  if (index != Account) {
    if (m_app) {
      m_app->clearSearch(false);
      m_app->clearSearch(true);
    }
    if (m_selectedEntry != index) {
      m_selectedEntry = index;
      emit selectedEntryChanged();
    }
    setCover(QString());
    setBackground(kSettingsBackground);
  }
  const MenuEntry& entry = kEntries[index];
  // Reload and Account return from here: their page is empty, and going on to setBody() would
  // blank the body. Playlist replaces the background that was just reset.
  switch (index) {
    case Reload:
      // The cached catalogue goes; the splash screen authenticates and loads everything again.
      if (servicesOf(m_app).contents) servicesOf(m_app).contents->clearLocalContentsData();
      if (m_app) m_app->replaceAllPages(QStringLiteral("splash/SplashScreen"));
      return;
    case Account:
      showAccount();
      return;
    case Playlist:
      setBackground(kPlaylistBackground);
      break;
    default:
      break;
  }
  QVariantMap inputs;
  if (entry.contentsType) inputs.insert(QStringLiteral("contentsType"), QString::fromLatin1(entry.contentsType));
  if (index == Search) {
    inputs.insert(QStringLiteral("showBackButton"), false);
    inputs.insert(QStringLiteral("initialText"), QString());
  }
  setBody(QString::fromLatin1(entry.page), inputs);
}

void HomeScreenController::menuHovered(bool inside) {
  setMenuExpanded(inside);
}

void HomeScreenController::bodyPressed() {
  setMenuExpanded(false);
}

void HomeScreenController::setMenuExpanded(bool expanded) {
  if (m_menuExpanded == expanded) return;
  m_menuExpanded = expanded;
  emit menuExpandedChanged();
}

// The very first cover appears at once, so the screen does not start with an empty background for
// the length of the delay. Later ones wait for the timer, and each new report replaces the pending
// one. The first also starts the timer, but setCover() ignores the same picture when it fires.
void HomeScreenController::setCoverImage(const QString& url) {
  if (!m_coverReported) {
    m_coverReported = true;
    setCover(url);
  }
  m_pendingCover = url;
  m_coverTimer.start();
}

void HomeScreenController::applyPendingCover() {
  // The entry is checked when the timer fires, not when the cover was reported: after a quick
  // change to live TV the late cover is dropped.
  if (showsCovers(m_selectedEntry)) setCover(m_pendingCover);
  m_pendingCover.clear();
}

void HomeScreenController::setCover(const QString& url) {
  if (m_coverImage == url) return;
  m_coverImage = url;
  emit coverImageChanged();
}

void HomeScreenController::setBackground(const QString& picture) {
  if (m_backgroundPicture == picture) return;
  m_backgroundPicture = picture;
  emit backgroundPictureChanged();
}

// Lets a body put another page in its place while the selected menu entry stays the same.
void HomeScreenController::replaceBody(const QString& page, const QVariantMap& inputs) {
  setBody(page, inputs);
}

void HomeScreenController::toggleMenu() {
  m_menuShown = !m_menuShown;
  emit menuShownChanged();
}

bool HomeScreenController::handleKey(int key) {
  switch (key) {
    case Qt::Key_Escape:
      confirmExit();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter confirms only while the exit prompt is open. Otherwise it is reported as not
      // handled.
      if (!m_exitPromptOpen) return false;
      if (m_app) m_app->exitApp(0);
      return true;
    default:
      return false;
  }
}

void HomeScreenController::setExitPromptOpen(bool open) {
  if (m_exitPromptOpen == open) return;
  m_exitPromptOpen = open;
  emit exitPromptOpenChanged();
}

// The flag is set before the prompt opens, so a second Escape or window close is ignored. It stays
// set until the prompt's callback runs, and until then no new prompt can open.
void HomeScreenController::confirmExit() {
  if (!m_app || m_exitPromptOpen) return;
  setExitPromptOpen(true);
  QPointer<HomeScreenController> self(this);
  openExitPrompt(m_app, [self] {
    if (self) self->setExitPromptOpen(false);
  });
}

void HomeScreenController::showAccount() {
  if (!m_app) return;
  const auto& g = globals();
  // The dialog gets the values as they are now; an expiry that changes while it is open is not
  // passed on from here.
  m_app->openDialog(QStringLiteral("views/home/AccountDialog"),
                    {{QStringLiteral("macAddress"), g.macAddress},
                     {QStringLiteral("deviceKey"), g.deviceKey},
                     {QStringLiteral("expiryText"), expiryText()}},
                    {});
}
