/*
 * Holds the highlighted settings entry in m_focusedEntry and turns keys, hovering and focus events
 * into changes of it. The keyboard focus follows in a second step: moveTo() starts a timer, its
 * end emits focusRequested(), and when the page reports the focus through entryFocused() the
 * number already matches and the round ends. What an entry shows and opens comes from the fixed
 * table kRows, indexed by the Entry value. open() hands a panel to the utility service, or goes to
 * runUpdate() for the update entry, and does nothing until the app is set.
 */
#include "views/setting/SettingScreenController.h"

#include <QCoroTask>
#include <QFont>
#include <algorithm>
#include <array>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/MyApp.h"

namespace {

// One row per Entry value, read by position: a row moved or inserted without the same change in
// the enum would give an entry another one's label and panel.
struct EntryRow {
  const char* labelKey;  // localized label
  const char* icon;
  const char* content;   // panel below the module; null for the update entry
  const char* titleKey;  // localized panel title; null for the update entry
  qreal height;
  qreal width;
  const char* contentsType;  // hidden-category panels: the kind they hide
};

// By index; the left column holds 0..6, the right one 7..11. Every label and title is localized:
// each has its translation, and an English word on an Arabic page reads as a fault.
constexpr std::array<EntryRow, SettingScreenController::kEntryCount> kRows{{
    {"parent_control", "parental.png", "views/setting/SettingLockWidget", "parent_control", 500, 500, nullptr},
    {"sorting", "sort.png", "views/setting/SettingLiveWidget", "live_sort", 370, 600, nullptr},
    {"hide_live_category", "hiding.png", "views/setting/LockCategoryListWidget", "hide_live_category", 530, 600,
     "channel"},
    {"hide_movie_category", "hiding.png", "views/setting/LockCategoryListWidget", "hide_movie_category", 530, 600,
     "movie"},
    {"hide_series_category", "hiding.png", "views/setting/LockCategoryListWidget", "hide_series_category", 530, 600,
     "series"},
    {"clear_history", "clear_history.png", "views/setting/SettingClearHistoryWidget", "clear_history", 370, 600,
     nullptr},
    {"automatic", "automatic.svg", "views/setting/SettingAutomaticWidget", "automatic", 400, 550, nullptr},
    {"change_language", "change_language.png", "views/setting/SettingLanguageWidget", "change_language", 600, 600,
     nullptr},
    {"live_stream_format", "live_stream.png", "views/setting/SettingLiveStreamWidget", "live_stream_format", 370, 600,
     nullptr},
    {"subtitle_settings", "subtitle.png", "views/setting/SettingSubtitleWidget", "subtitle_settings", 600, 500,
     nullptr},
    {"time_format", "timmer.png", "views/setting/SettingTimeWidget", "time_format", 330, 450, nullptr},
    {"update_now", "update.png", nullptr, nullptr, 0, 0, nullptr},
}};

// Left and Right walk this order; entry 0 is not in it.
constexpr std::array<int, 12> kHorizontalOrder{1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};

QString latin(const char* text) {
  return text ? QString::fromLatin1(text) : QString();
}

}  // namespace

SettingScreenController::SettingScreenController(QObject* parent) : QObject(parent) {
  m_focusTimer.setSingleShot(true);
  m_focusTimer.setInterval(kFocusDelayMs);
  connect(&m_focusTimer, &QTimer::timeout, this, [this] {
    // The entry can have been left again during the delay; -1 then asks for no focus.
    if (m_focusedEntry >= 0) emit focusRequested(m_focusedEntry);
  });
}

void SettingScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  m_app = app;
  emit appChanged();
}

// An index outside 0..11 and the update entry both give a Panel with empty content, so callers
// have to treat the update entry separately.
SettingScreenController::Panel SettingScreenController::panelOf(int entry) {
  if (entry < 0 || entry >= kEntryCount) return {};
  const EntryRow& row = kRows[size_t(entry)];
  Panel panel;
  if (!row.content) return panel;
  panel.content = QStringLiteral("qrc:/Norvane/%1.qml").arg(latin(row.content));
  panel.title = AppLocalizations::text(latin(row.titleKey));
  panel.height = row.height;
  panel.width = row.width;
  // Only the parental entry keeps the dialog's default title style; open() sets a headline font
  // for the other panels.
  panel.headlineTitle = entry != ParentControl;
  if (row.contentsType) panel.properties.insert(QStringLiteral("contentsType"), latin(row.contentsType));
  return panel;
}

QVariantList SettingScreenController::entries() const {
  QVariantList list;
  for (int i = 0; i < kEntryCount; ++i) {
    const EntryRow& row = kRows[size_t(i)];
    QString icon = latin(row.icon);
    // The update entry keeps its own colours: its variant carries a mark that a tint would hide.
    const bool ownColours = i == UpdateNow;
    // The flag is read each time the list is built, so a list handed out earlier keeps its old
    // icon.
    if (i == UpdateNow && globals().updateAvailable) icon = QStringLiteral("update_with_noti.png");
    list.append(QVariantMap{{QStringLiteral("index"), i},
                            {QStringLiteral("labelKey"), latin(row.labelKey)},
                            {QStringLiteral("icon"), icon},
                            {QStringLiteral("keepsColours"), ownColours}});
  }
  return list;
}

QString SettingScreenController::appVersion() const {
  return globals().appVersion;
}

// Down, Tab and Up count straight through 0..11 across both columns and stop at the ends: Down
// from 6 gives 7, Down from 11 gives -1. Left and Right follow kHorizontalOrder instead, which
// zigzags between the columns.
int SettingScreenController::nextEntry(int from, int key, bool mirrored) {
  if (from < 0 || from >= kEntryCount) return -1;
  // Only the key is swapped, the order stays: in a mirrored page Left from 1 is handled as Right
  // and gives 7.
  if (mirrored && key == Qt::Key_Left)
    key = Qt::Key_Right;
  else if (mirrored && key == Qt::Key_Right)
    key = Qt::Key_Left;
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
      return from + 1 < kEntryCount ? from + 1 : -1;
    case Qt::Key_Up:
      return from > 0 ? from - 1 : -1;
    case Qt::Key_Right:
    case Qt::Key_Left: {
      // Entry 7 stands in the order twice and the search stops at its first place. Right from 6
      // therefore reaches 7, and the next Right goes on to 2. Entry 0 is not found and gives -1.
      const auto first = std::find(kHorizontalOrder.begin(), kHorizontalOrder.end(), from);
      if (first == kHorizontalOrder.end()) return -1;
      if (key == Qt::Key_Right) return first + 1 != kHorizontalOrder.end() ? *(first + 1) : -1;
      return first != kHorizontalOrder.begin() ? *(first - 1) : -1;
    }
    default:
      return -1;
  }
}

void SettingScreenController::afterFirstLayout() {
  moveTo(ParentControl);
}

// The signal is sent only for a real change, but the timer restarts each time, so several moves
// within 50 ms ask for the focus once, for the last entry.
void SettingScreenController::moveTo(int entry) {
  if (m_focusedEntry != entry) {
    m_focusedEntry = entry;
    emit focusedEntryChanged();
  }
  // The entry's own handle takes the focus a little later, once the highlight has been drawn.
  m_focusTimer.start();
}

void SettingScreenController::refocus() {
  m_focusTimer.start();
}

void SettingScreenController::restoreFocus() {
  if (m_focusedEntry >= 0) refocus();
}

void SettingScreenController::entryHovered(int entry, bool inside) {
  if (entry < 0 || entry >= kEntryCount) return;
  if (inside) {
    moveTo(entry);
  } else if (m_focusedEntry == entry) {
    m_focusTimer.stop();
    m_focusedEntry = -1;
    emit focusedEntryChanged();
  }
}

// The entry has the focus already, so the number is only brought into line and no timer is
// started.
void SettingScreenController::entryFocused(int entry) {
  if (entry < 0 || entry >= kEntryCount || entry == m_focusedEntry) return;
  m_focusedEntry = entry;
  emit focusedEntryChanged();
}

bool SettingScreenController::handleKey(int key) {
  const bool moving =
      key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Tab;
  if (moving) {
    // With nothing in focus, any moving key starts at the first entry, whatever its direction.
    if (m_focusedEntry < 0) {
      moveTo(ParentControl);
      return true;
    }
    const int next = nextEntry(m_focusedEntry, key, m_app && m_app->rightToLeft());
    // At the end of an order the key is still used up and the current entry asks for its focus
    // again, so the focus cannot wander off the page.
    if (next < 0)
      refocus();
    else
      moveTo(next);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter without an entry in focus is left to others by returning false.
    if (m_focusedEntry < 0) return false;
    open(m_focusedEntry);
    return true;
  }
  return false;
}

void SettingScreenController::open(int entry) {
  if (!m_app || entry < 0 || entry >= kEntryCount) return;
  // A hand-over of the keys still on its way would take them from the panel about to open; the
  // page gets them back when the panel closes.
  m_focusTimer.stop();
  if (!servicesOf(m_app).util) return;
  // Tested before panelOf(), whose content would be an empty address for this entry.
  if (entry == UpdateNow) {
    runUpdate();
    return;
  }
  const Panel panel = panelOf(entry);
  UtilRepository::AlertStyle style;
  if (panel.headlineTitle) {
    QFont headline(QStringLiteral("Roboto"));
    headline.setPixelSize(22);
    headline.setWeight(QFont::Medium);
    style.titleStyle = headline;
  }
  servicesOf(m_app).util->showAlertDialog(*m_app, QUrl(panel.content), panel.properties, panel.title, panel.height,
                                          panel.width, style);
}

// Started from open(), which has checked the app and the utility service and does not wait for the
// result. The coroutine runs on by itself after its first suspension.
QCoro::Task<> SettingScreenController::runUpdate() {
  // A second Enter while the first update still downloads starts nothing more.
  if (m_updating) co_return;
  // Set before the wait begins, since further keys are handled while the update is under way.
  m_updating = true;
  // The page may be closed during the download, so the controller is touched afterwards only
  // through this guarded pointer.
  QPointer<SettingScreenController> self(this);
  QPointer<MyApp> app(m_app);
  co_await servicesOf(m_app).util->updateApp(*app);
  if (self) self->m_updating = false;
}
