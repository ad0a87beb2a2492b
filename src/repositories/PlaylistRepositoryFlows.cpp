// PlaylistRepository: device authentication with its offline fall-back, playlist intake, playlist
// selection with the panel login, and adding, editing and deleting playlists. The backend and panel
// calls themselves are in PlaylistRepository.cpp.

#include <QCoroTimer>
#include <QPointer>
#include <QUrl>

#include "platform/json/JsonParser.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/PageContext.h"
#include "repositories/PanelLogin.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/AppConstants.h"

namespace {

const QString kPlaylistsKey = QStringLiteral("playlists");
const QString kRecentPlaylistKey = QStringLiteral("recent-playlist-id");

// Turns a context into a guard: flows stop at their next step once the page tree is gone.
QPointer<QObject> guardOf(PageContext& context) {
  return QPointer<QObject>(context.contextObject());
}

}  // namespace

QCoro::Task<> PlaylistRepository::load(PageContext& context) {
  auto alive = guardOf(context);
  const auto answer = co_await authenticate();
  if (!alive) co_return;
  if (!answer) {
    co_await loadLocalContents(context);
    co_return;
  }
  auto& g = globals();
  g.deviceKey = answer->deviceKey;
  g.macAddress = answer->macAddress;
  if (!g.deviceKey.isEmpty()) m_storage.saveCoreData(QStringLiteral("device-key"), g.deviceKey);
  if (!g.macAddress.isEmpty()) m_storage.saveCoreData(QStringLiteral("mac-address"), g.macAddress);
  context.deviceIdsChanged();
  if (answer->tmdbKey) g.tmdbKey = *answer->tmdbKey;
  g.latestVersion = answer->latestVersion;
  g.updateLink = answer->updateLink;
  g.updateAvailable = isUpdateAvailable(g.latestVersion, g.appVersion);
  if (answer->parentSynced != QStringLiteral("1")) {
    // A failed synchronisation is tried again at the next start: the backend still says not synced.
    co_await updatePin(m_util.getLockCode());
    if (!alive) co_return;
  }
  // The intake goes on by itself; authentication is done.
  loadData(context, false, answer->answer);
}

QCoro::Task<> PlaylistRepository::loadData(PageContext& context, bool isFromLocal, json::Value answer) {
  auto alive = guardOf(context);
  const json::Value* urls = nullptr;
  json::Value saved;
  if (isFromLocal) {
    const QString text = m_storage.getCoreData(kPlaylistsKey);
    if (!text.isEmpty()) {
      json::Parser parser;
      if (auto parsed = parser.parse(text.toUtf8())) saved = std::move(*parsed);
    }
    if (!saved.isNull()) urls = &saved;
  } else {
    urls = answer.find(QLatin1StringView("urls"));
  }
  // No playlists registered: the splash screen stays with the device's values on show.
  if (!urls || urls->isNull() || !urls->isArray()) co_return;

  QList<PlayListPtr> playlists;
  for (const json::Value& element : urls->toArray()) {
    PlayListPtr record = element.isObject() ? PlayListModel::fromJson(element.toObject()) : nullptr;
    if (!record) co_return;  // one unreadable playlist stops the intake; the splash screen stays
    playlists.append(record);
  }
  m_storage.saveCoreData(kPlaylistsKey, QString::fromUtf8(json::toJsonText(*urls)));
  context.updatePlayLists(playlists);
  co_await QCoro::sleepFor(std::chrono::milliseconds(50));
  if (!alive) co_return;
  co_await select(context, QString(), true);
}

QCoro::Task<> PlaylistRepository::loadLocalContents(PageContext& context) {
  auto alive = guardOf(context);
  if (!m_storage.getCoreData(kPlaylistsKey).isEmpty()) {
    auto& g = globals();
    g.deviceKey = m_storage.getCoreData(QStringLiteral("device-key"));
    g.macAddress = m_storage.getCoreData(QStringLiteral("mac-address"));
    context.deviceIdsChanged();
    co_await loadData(context, true, json::Value());
    co_return;
  }
  if (m_loginAttempts == 2) {
    m_loginAttempts = 0;
    QPointer<QObject> owner = alive;
    PageContext* ctx = &context;
    context.openDialog(QStringLiteral("NoConnectView"), {},
                       {[this, owner, ctx] {
                          if (owner) load(*ctx);
                        },
                        [owner, ctx] {
                          if (owner) ctx->exitApp(0);
                        },
                        {}});
    co_return;
  }
  ++m_loginAttempts;
  co_await load(context);
}

QCoro::Task<> PlaylistRepository::select(PageContext& context, QString playlistId, bool navigate) {
  auto alive = guardOf(context);
  const QList<PlayListPtr> playlists = context.playLists();
  if (playlists.isEmpty()) co_return;
  // The store, the user agent and the panel values belong to the playlist selected last: a
  // selection overtaken by a later one while it waits sets nothing more and loads nothing.
  const quint64 selection = ++m_selection;
  QString wanted = playlistId;
  if (wanted.isEmpty()) wanted = m_storage.getCoreData(kRecentPlaylistKey);
  if (wanted.isEmpty()) wanted = playlists.first()->id;
  PlayListPtr chosen = playlists.first();
  for (const PlayListPtr& p : playlists) {
    if (p->id == wanted) {
      chosen = p;
      break;
    }
  }
  m_storage.saveCoreData(kRecentPlaylistKey, chosen->id);
  const bool opened = co_await m_storage.initDataStroage(chosen->id);
  if (!alive || !opened) co_return;
  if (navigate) context.selectPlayList(chosen->id, true);

  const QString userAgent = m_storage.getStringData(QStringLiteral("user-agent"));
  AppConstants::USER_AGENT = userAgent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : userAgent;

  const bool panel = co_await checkIsXtreme(context, chosen->url);
  if (!alive) co_return;
  if (selection == m_selection) {
    globals().isM3u = !panel;
    if (panel) {
      context.loadContents(std::nullopt);
    } else {
      // An M3U playlist has no subscription end: the previous playlist's must not stay on show.
      context.updateExpired(QString());
      context.loadContents(chosen->url);
    }
  }

  if (!navigate) co_return;
  co_await QCoro::sleepFor(m_homeDelay);
  if (alive) context.replaceAllPages(QStringLiteral("home/HomeScreen"));
}

QCoro::Task<bool> PlaylistRepository::checkIsXtreme(PageContext& context, QString url) {
  // An address that cannot be taken apart is no panel account (see usePanelAddress).
  if (!usePanelAddress(url)) co_return false;
  co_return co_await login(context);
}

QCoro::Task<bool> PlaylistRepository::login(PageContext& context) {
  auto alive = guardOf(context);
  const QString playerApiUrl = globals().playerApiUrl;
  const XtreamCheck check = co_await loginToPanel(*this);
  if (!check.isPanel || !alive) co_return false;
  // Another selection set other panel values while this login waited: its answer is not about the
  // panel in use now, so it changes nothing.
  if (globals().playerApiUrl != playerApiUrl) co_return true;
  // A panel that sends no end replaces the previous playlist's end with none ("Unlimited").
  context.updateExpired(check.expDate.value_or(QString()));
  co_return true;
}

PlayListPtr PlaylistRepository::getCurrentPlaylst(const PageContext& context) {
  const QString selected = context.selectedPlaylistId();
  for (const PlayListPtr& p : context.playLists())
    if (p->id == selected) return p;
  return nullptr;
}

QCoro::Task<bool> PlaylistRepository::editPlaylist(PageContext& context, QString playlistId, QString name,
                                                   QString url) {
  auto alive = guardOf(context);
  const PlayListPtr record = co_await requestEditPlaylist(playlistId, name, url);
  if (!record || !alive) co_return false;
  QList<PlayListPtr> playlists = context.playLists();
  const bool adding = playlistId.isEmpty();
  if (adding) {
    playlists.append(record);
  } else {
    for (PlayListPtr& p : playlists) {
      if (p->id == playlistId) {
        p = record;
        break;
      }
    }
  }
  context.updatePlayLists(playlists);
  if (adding && playlists.size() == 1) context.selectPlayList(record->id, false);
  co_return true;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(PageContext& context, QString playlistId) {
  auto alive = guardOf(context);
  const bool deleted = co_await requestDeletePlaylist(playlistId);
  if (!deleted || !alive) co_return false;

  // The deleted playlist's store stays on disk. It is opened and closed again so that its file is
  // complete; the store in use by the selection is left open.
  const QString storeName = StorageRepository::setBoxName(playlistId);
  const auto opened = co_await KvEngine::open(storeName);
  if (!alive) co_return false;
  if (opened.store && opened.store != m_storage.dataStore()) KvEngine::close(storeName);

  QList<PlayListPtr> playlists = context.playLists();
  qsizetype index = -1;
  for (qsizetype i = 0; i < playlists.size(); ++i) {
    if (playlists[i]->id == playlistId) {
      index = i;
      break;
    }
  }
  if (index >= 0 && context.selectedPlaylistId() == playlistId) {
    if (playlists.size() < 2)
      context.clearContents();
    else
      context.selectPlayList(playlists[index > 0 ? index - 1 : 1]->id, false);
  }
  if (index >= 0) playlists.removeAt(index);
  context.updatePlayLists(playlists);
  co_return true;
}
