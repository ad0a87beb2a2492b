/*
 * Runs the splash screen's start sequence: stored identity first, then the close handler, then the
 * identification as a coroutine. The identity lives in the process-wide globals; refreshIds()
 * copies it here and signals only a real change. The page may be destroyed while the coroutine
 * waits, so a guarded pointer is checked after each wait.
 */
#include "views/splash/SplashScreenController.h"

#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/ExitPrompt.h"
#include "views/shell/MyApp.h"

SplashScreenController::SplashScreenController(QObject* parent) : QObject(parent) {}

void SplashScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  if (m_app) disconnect(m_app, &MyApp::deviceIdsUpdated, this, nullptr);
  m_app = app;
  // Every authentication sets the device's values, also one started again from the no-connection
  // view after this page's own identification has ended.
  if (m_app) connect(m_app, &MyApp::deviceIdsUpdated, this, &SplashScreenController::refreshIds);
  emit appChanged();
}

void SplashScreenController::refreshIds() {
  const auto& g = globals();
  if (g.macAddress == m_macAddress && g.deviceKey == m_deviceKey) return;
  m_macAddress = g.macAddress;
  m_deviceKey = g.deviceKey;
  emit idsChanged();
}

void SplashScreenController::start() {
  // A repeated call must not start a second identification.
  if (m_started) return;
  m_started = true;
  auto& g = globals();
  auto& store = *servicesOf(m_app).storage;
  g.macAddress = store.getCoreData(QStringLiteral("mac-address"));
  g.deviceKey = store.getCoreData(QStringLiteral("device-key"));
  g.showArchiveIcon =
      store.getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")) == QStringLiteral("1");
  // Shows the stored values while the identification is still running.
  refreshIds();
  if (m_app) m_app->setCloseHandler(this, [this] { confirmExit(); });
  identify();
}

QCoro::Task<> SplashScreenController::identify() {
  QPointer<SplashScreenController> self(this);
  const bool identified = co_await servicesOf(m_app).util->getDeviceId();
  if (!self) co_return;
  // The playlists are loaded only for an identified device, and identificationFinished() waits for
  // that load.
  if (identified && m_app) co_await servicesOf(m_app).playlists->load(*m_app);
  if (!self) co_return;
  refreshIds();
  emit identificationFinished(identified);
}

void SplashScreenController::setExitPromptOpen(bool open) {
  if (m_exitPromptOpen == open) return;
  m_exitPromptOpen = open;
  emit exitPromptOpenChanged();
}

void SplashScreenController::confirmExit() {
  if (!m_app || m_exitPromptOpen) return;
  // Set before the prompt opens, so further close requests are ignored until its callback clears
  // the flag.
  setExitPromptOpen(true);
  QPointer<SplashScreenController> self(this);
  openExitPrompt(m_app, [self] {
    if (self) self->setExitPromptOpen(false);
  });
}
