/*
 * Backs the playlist form: the setters hold what the user types, and submit starts the save
 * coroutine unless a request is already out. Saving trims and checks both fields, publishes the
 * result through validityChanged, and only then calls the repository. While the request runs, busy
 * is set and a progress dialog is open. Afterwards the outcome appears as a toast, and a success
 * also closes the form.
 */
#include "views/playlist/EditPlaylistController.h"

#include "blocs/localization/AppLocalizations.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/UtilRepository.h"
#include "views/shell/MyApp.h"

namespace {

// Form messages stand 30 above the bottom edge, 400 wide.
constexpr qreal kToastBottom = 30;
constexpr qreal kToastWidth = 400;

}  // namespace

EditPlaylistController::EditPlaylistController(QObject* parent) : QObject(parent) {}

void EditPlaylistController::setApp(MyApp* app) {
  if (m_app == app) return;
  m_app = app;
  emit appChanged();
  // Runs the lookup again with the same id, because the id may have been set before the app.
  // Without this the fields of an edited playlist would stay empty in that order of calls.
  setPlaylistId(m_playlistId);
}

void EditPlaylistController::setPlaylistId(const QString& id) {
  const bool changed = m_playlistId != id;
  m_playlistId = id;
  if (m_app && !id.isEmpty()) {
    for (const PlayListPtr& p : m_app->playLists()) {
      if (p->id != id) continue;
      setName(p->title);
      setUrl(p->url);
      break;
    }
  }
  // Emitted after the fields are filled, so a handler of this signal already reads the playlist's
  // own name and address.
  if (changed) emit playlistIdChanged();
}

void EditPlaylistController::setDialogId(int id) {
  if (m_dialogId == id) return;
  m_dialogId = id;
  emit dialogIdChanged();
}

void EditPlaylistController::setName(const QString& name) {
  if (m_name == name) return;
  m_name = name;
  emit nameChanged();
}

void EditPlaylistController::setUrl(const QString& url) {
  if (m_url == url) return;
  m_url = url;
  emit urlChanged();
}

void EditPlaylistController::setBusy(bool busy) {
  if (m_busy == busy) return;
  m_busy = busy;
  emit busyChanged();
}

void EditPlaylistController::submit() {
  if (m_busy) return;
  save();
}

void EditPlaylistController::cancel() {
  close();
}

void EditPlaylistController::close() {
  // The id starts at 0, which stands for no dialog, so a form without one closes nothing.
  if (m_app && m_dialogId > 0) m_app->closeDialog(m_dialogId);
}

QCoro::Task<> EditPlaylistController::save() {
  if (!m_app || !servicesOf(m_app).util || !servicesOf(m_app).playlists) co_return;
  UtilRepository& tools = *servicesOf(m_app).util;
  PlaylistRepository& repository = *servicesOf(m_app).playlists;

  const QString name = m_name.trimmed();
  const QString url = m_url.trimmed();
  // Both flags and the message start afresh on every attempt, so an error from the last one does
  // not outlive its correction.
  m_nameValid = true;
  m_urlValid = true;
  m_errorMessage.clear();
  if (name.isEmpty()) m_nameValid = false;
  if (url.isEmpty()) {
    m_urlValid = false;
    m_errorMessage = AppLocalizations::text(QStringLiteral("m3u_is_required"));
  } else if (!UtilRepository::isValidURL(url)) {
    m_urlValid = false;
    m_errorMessage = QStringLiteral("Invalid URL");
  }
  emit validityChanged();
  if (!m_nameValid || !m_urlValid) {
    // An empty name has no message of its own: the field's error state shows it.
    if (!m_errorMessage.isEmpty()) tools.showToast(*m_app, m_errorMessage, kToastBottom, kToastWidth);
    co_return;
  }

  // The form and the app can both be destroyed while the request is out. Guarded pointers let the
  // rest run for the app alone when only the form is gone, and stop when the app is.
  QPointer<EditPlaylistController> self(this);
  QPointer<MyApp> app(m_app);
  // Kept in a local because the member can no longer be read after the wait if the form has been
  // destroyed.
  const bool adding = m_playlistId.isEmpty();
  setBusy(true);
  const int progress = tools.showProgressing(*app);
  const bool saved = co_await repository.editPlaylist(*app, m_playlistId, name, url);
  if (!app) co_return;
  app->closeDialog(progress);
  if (self) self->setBusy(false);
  const QString what = adding ? QStringLiteral("add") : QStringLiteral("edit");
  if (!saved) {
    tools.showToast(*app, QStringLiteral("Failed to ") + what + QStringLiteral("  playlist"));
    co_return;
  }
  tools.showToast(*app, QStringLiteral("Success to ") + what + QStringLiteral(" playlist"));
  const PlayListPtr current = PlaylistRepository::getCurrentPlaylst(*app);
  if (self) self->close();
  // The demo playlist stands in while the device has none of its own: start again so that the new
  // one is picked up.
  if (current && current->isDemo) app->replaceAllPages(QStringLiteral("splash/SplashScreen"));
}
