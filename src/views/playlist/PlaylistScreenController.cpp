/*
 * Drives the playlist screen from two directions. Changes published by the app arrive in
 * followPlaylists, which refills the tile model, corrects the focus and ends a finished switch.
 * User input arrives through handleKey, selectItem and choose, which work on tile indexes, and the
 * action dialog then calls back with a playlist id. Requests by id are looked up in the tile
 * model's current list, so an id that has left it is ignored. Deleting runs as a coroutine that
 * may outlive the screen.
 */
#include "views/playlist/PlaylistScreenController.h"

#include <QClipboard>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QUrl>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/search/KeyDirection.h"
#include "views/shell/MyApp.h"

namespace {}  // namespace

// Replaces list and selection together, so the current mark and the tiles come from the same
// moment. countChanged follows only when the number of rows differs.
void PlaylistTilesModel::reset(QList<PlayListPtr> playlists, QString selectedId) {
  const int before = rowCount();
  beginResetModel();
  m_playlists = std::move(playlists);
  m_selectedId = std::move(selectedId);
  endResetModel();
  if (before != rowCount()) emit countChanged();
}

int PlaylistTilesModel::rowCount(const QModelIndex& parent) const {
  // The extra row is the add tile, so an empty list still gives one row and four playlists give
  // five. A valid parent has no rows because the list is flat.
  return parent.isValid() ? 0 : int(m_playlists.size()) + 1;
}

QVariant PlaylistTilesModel::data(const QModelIndex& index, int role) const {
  // A row equal to the list size is accepted on purpose: it is the add tile, which has no record
  // behind it. The roles below therefore test p before reading it.
  if (!index.isValid() || index.row() < 0 || index.row() > m_playlists.size()) return {};
  const bool addTile = index.row() == m_playlists.size();
  const PlayListPtr p = addTile ? nullptr : m_playlists[index.row()];
  switch (role) {
    case IdRole:
      return p ? p->id : QString();
    case TitleRole:
      return p ? p->title : QString();
    case CurrentRole:
      return p && p->id == m_selectedId;
    case AddTileRole:
      return addTile;
    default:
      return {};
  }
}

QHash<int, QByteArray> PlaylistTilesModel::roleNames() const {
  return {{IdRole, "playlistId"}, {TitleRole, "title"}, {CurrentRole, "isCurrent"}, {AddTileRole, "isAddTile"}};
}

PlaylistScreenController::PlaylistScreenController(QObject* parent)
    : QObject(parent), m_tiles(new PlaylistTilesModel(this)) {
  // Limits how long the switching state can last: if the chosen playlist is not published as
  // selected within the interval, the timeout ends it.
  m_switchingTimer.setSingleShot(true);
  m_switchingTimer.setInterval(kSwitchingTimeoutMs);
  connect(&m_switchingTimer, &QTimer::timeout, this, [this] { setSwitching(false); });
}

// Keeps the scheme, host and port of the backend address and replaces or drops the rest, so no
// query or user info from it reaches the browser or the screen. Gives an empty URL when the
// address is invalid or has no host, which websiteText and openWebsite both test for.
QUrl PlaylistScreenController::websiteUrl() {
  QUrl site(globals().apiUrl);
  if (!site.isValid() || site.host().isEmpty()) return {};
  site.setPath(QStringLiteral("/manage/playlists/"));
  site.setQuery(QString());
  site.setFragment(QString());
  site.setUserInfo(QString());
  return site;
}

QString PlaylistScreenController::websiteText() const {
  const QUrl site = websiteUrl();
  // The path is added separately, so it keeps its closing slash.
  return site.isEmpty() ? QString() : site.toString(QUrl::RemovePath | QUrl::StripTrailingSlash) + site.path();
}

void PlaylistScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  // The old app's signals have to go first, or its changes would keep refilling the tiles next to
  // those of the new one.
  if (m_app) {
    disconnect(m_app->playListBloc(), nullptr, this, nullptr);
    disconnect(m_app, nullptr, this, nullptr);
  }
  m_app = app;
  if (m_app) {
    connect(m_app->playListBloc(), &PlayListBloc::stateChanged, this, &PlaylistScreenController::followPlaylists);
    connect(m_app, &MyApp::deviceIdsUpdated, this, &PlaylistScreenController::idsChanged);
  }
  emit appChanged();
  // The MAC address and device key are read from the globals on each call and not stored here, so
  // this signal is what makes bindings read them again.
  emit idsChanged();
  followPlaylists();
}

QString PlaylistScreenController::macAddress() const {
  return globals().macAddress;
}

QString PlaylistScreenController::deviceKey() const {
  return globals().deviceKey;
}

void PlaylistScreenController::followPlaylists() {
  const QList<PlayListPtr> list = m_app ? m_app->playLists() : QList<PlayListPtr>();
  const QString selected = m_app ? m_app->selectedPlaylistId() : QString();
  m_tiles->reset(list, selected);
  // An index equal to the list size is still valid, being the add tile. With three playlists and
  // the focus on index 3, removing one leaves a size of 2 and moves the focus to 2, again the add
  // tile.
  if (m_focusedIndex > list.size()) {
    m_focusedIndex = int(list.size());
    emit focusedIndexChanged();
  }
  // The switch is over once the chosen playlist is published as selected.
  if (m_switching && !m_switchingTo.isEmpty() && selected == m_switchingTo) setSwitching(false);
}

void PlaylistScreenController::setSwitching(bool switching) {
  // Stopped before the early return, so no timeout stays pending once switching is off.
  if (!switching) m_switchingTimer.stop();
  if (m_switching == switching) return;
  m_switching = switching;
  emit switchingChanged();
}

PlayListPtr PlaylistScreenController::playlist(const QString& id) const {
  for (const PlayListPtr& p : m_tiles->playlists())
    if (p->id == id) return p;
  return nullptr;
}

void PlaylistScreenController::selectItem(int index) {
  const int n = int(m_tiles->playlists().size());
  if (index < 0 || index > n) return;
  if (m_focusedIndex != index) {
    m_focusedIndex = index;
    emit focusedIndexChanged();
  }
  // Emitted even when the index has not changed, so the view can give the keyboard focus back to
  // the tile that already had it here.
  emit focusMoved(index);
}

bool PlaylistScreenController::handleKey(int key, bool mirrored) {
  key = logicalKey(key, mirrored);
  const int n = int(m_tiles->playlists().size());
  // A move outside the tiles leaves the focus alone but still counts as handled. With four
  // playlists the indexes run from 0 to 4: Down from 1 reaches the add tile at 4, while Down from
  // 2 would be 5 and does nothing. Left and Right step through the indexes, so Right from 2 goes
  // on to 3 in the next row.
  const auto move = [&](int to) {
    if (to >= 0 && to <= n) selectItem(to);
    return true;
  };
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Tab:
      return move(m_focusedIndex + 1);
    case Qt::Key_Left:
      return move(m_focusedIndex - 1);
    case Qt::Key_Down:
      return move(m_focusedIndex + kColumns);
    case Qt::Key_Up:
      return move(m_focusedIndex - kColumns);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The index is -1 until a tile is first focused; Enter is then consumed without opening
      // anything.
      if (m_focusedIndex >= 0) choose(m_focusedIndex);
      return true;
    default:
      return false;
  }
}

void PlaylistScreenController::choose(int index) {
  const QList<PlayListPtr>& list = m_tiles->playlists();
  if (!m_app || index < 0 || index > list.size()) return;
  if (index == list.size()) {
    goToEdit(QString());
    return;
  }
  // The dialog gets the playlist's id and not its index, so its buttons still mean the same
  // playlist if the list changes while it is open. It also gets this controller, whose methods
  // those buttons call.
  m_app->openDialog(QStringLiteral("views/playlist/PlaylistActionDialog"),
                    {{QStringLiteral("playlistId"), list[index]->id},
                     {QStringLiteral("playlistTitle"), list[index]->title},
                     {QStringLiteral("controller"), QVariant::fromValue<QObject*>(this)}},
                    {});
}

void PlaylistScreenController::connectPlaylist(const QString& playlistId) {
  if (!m_app || playlistId == m_app->selectedPlaylistId() || !playlist(playlistId)) return;
  // The target, the flag and the timer are set before the selection is requested. If the new
  // selection is published during that call, followPlaylists can already recognise it and stop the
  // timer. Choosing another playlist meanwhile restarts the full timeout.
  m_switchingTo = playlistId;
  setSwitching(true);
  m_switchingTimer.start();
  m_app->selectPlayList(playlistId, false);
}

void PlaylistScreenController::goToEdit(const QString& playlistId) {
  UtilRepository* tools = servicesOf(m_app).util;
  if (!m_app || !tools) return;
  const bool adding = playlistId.isEmpty();
  if (!adding) {
    const PlayListPtr p = playlist(playlistId);
    if (!p) return;
    if (p->isDemo) {
      tools->showToast(*m_app, AppLocalizations::text(QStringLiteral("cant_edit_demo")));
      return;
    }
    if (p->isProtected) {
      tools->showToast(*m_app, QStringLiteral("Disabled to edit playlist"));
      return;
    }
  }
  tools->showAlertDialog(
      *m_app, QUrl(QStringLiteral("qrc:/Norvane/views/playlist/EditPlaylistWidget.qml")),
      {{QStringLiteral("playlistId"), playlistId}},
      AppLocalizations::text(adding ? QStringLiteral("add_playlist") : QStringLiteral("str_edit_playlist")), 450, 500);
}

void PlaylistScreenController::askDelete(const QString& playlistId) {
  UtilRepository* tools = servicesOf(m_app).util;
  if (!m_app || !tools || !playlist(playlistId)) return;
  // The answer may come after the screen has closed, so the callback holds a guarded pointer and
  // then does nothing.
  QPointer<PlaylistScreenController> self(this);
  tools->showYesNoAlertDialog(
      *m_app,
      [self, playlistId] {
        if (self) self->deletePlaylist(playlistId);
      },
      AppLocalizations::text(QStringLiteral("delete_playlist_desc")),
      AppLocalizations::text(QStringLiteral("delete_playlist")), 250);
}

// The id is taken by value so that the coroutine owns it across its waits; a reference could
// outlive the callback that passed it. After the first wait only locals are used, so the deletion
// is still reported when the screen has gone.
QCoro::Task<> PlaylistScreenController::deletePlaylist(QString playlistId) {
  UtilRepository* tools = servicesOf(m_app).util;
  PlaylistRepository* repository = servicesOf(m_app).playlists;
  QPointer<MyApp> app(m_app);
  if (!app || !tools || !repository) co_return;
  const PlayListPtr p = playlist(playlistId);
  if (!p) co_return;
  if (p->isDemo) {
    tools->showToast(*app, AppLocalizations::text(QStringLiteral("cant_delete_demo")));
    co_return;
  }
  const int progress = tools->showProgressing(*app);
  const bool deleted = co_await repository->deletePlaylist(*app, playlistId);
  if (!app) co_return;
  app->closeDialog(progress);
  tools->showToast(
      *app, deleted ? QStringLiteral("Success to delete playlist") : QStringLiteral("Failed to delete  playlist"));
  if (!deleted) co_return;
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(50);
  // The list is looked at only after this short wait, and the app is tested again because it can
  // disappear meanwhile.
  co_await timer;
  // Without any playlist there is nothing to show: the start finds out what the device has now.
  if (app && app->playLists().isEmpty()) app->replaceAllPages(QStringLiteral("splash/SplashScreen"));
}

void PlaylistScreenController::openWebsite() {
  const QUrl site = websiteUrl();
  // A page that cannot be opened is not reported.
  if (m_app && !site.isEmpty()) m_app->openExternalUrl(site);
}

void PlaylistScreenController::copy(const QString& value, const QString& toast) {
  // Returns before the toast too, so nothing is announced when nothing was copied.
  if (value.isEmpty()) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(value);
  UtilRepository* tools = servicesOf(m_app).util;
  if (!toast.isEmpty() && m_app && tools) tools->showToast(*m_app, toast);
}
