#include "app/Startup.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <clocale>
#include <cstdio>

#include "app/AppServices.h"
#include "app/LayoutProbe.h"
#include "platform/kvstore/KvEngine.h"
#include "platform/media/VideoView.h"
#include "repositories/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/Globals.h"
#include "shared/config/SettingsAsset.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "views/shell/EngineServices.h"

namespace {

void fail(const QString& message) {
  std::fprintf(stderr, "Norvane Player cannot start: %s\n", qPrintable(message));
  std::fflush(stderr);
}

QString settingText(const QHash<QString, QString>& values, const QString& key, const QString& whenMissing) {
  auto it = values.constFind(key);
  return it == values.constEnd() ? whenMissing : it.value();
}

}  // namespace

Startup::Startup(QQmlApplicationEngine& engine, AppServices& services, Options options)
    : m_engine(engine), m_services(services), m_options(std::move(options)) {}

QString Startup::prepareDataFolder(const QString& dataRoot, QString* error) {
  const QString root =
      dataRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataRoot;
  if (root.isEmpty()) {
    if (error) *error = QStringLiteral("the application data folder is unknown on this system");
    return {};
  }
  const QString folder = root + QStringLiteral("/localData");
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
    if (error) *error = QStringLiteral("cannot create the data folder %1").arg(QDir::toNativeSeparators(folder));
    return {};
  }
  return folder;
}

bool Startup::loadSettings(const QString& settingsDir, QString* error) {
  const auto text = SettingsAsset::load(settingsDir);
  if (!text) {
    if (error) *error = QStringLiteral("the settings asset .env cannot be read");
    return false;
  }
  const auto values = SettingsAsset::parse(*text);
  auto& g = globals();
  g.apiUrl = settingText(values, QStringLiteral("API_URL"), QString());
  g.tmdbKey = settingText(values, QStringLiteral("TMDB_KEY"), QStringLiteral("null"));
  g.appVersion = settingText(values, QStringLiteral("APP_VERSION"), QStringLiteral("null"));
  // IS_BUILD_FOR_STORE is read when the home screen first opens; keep it at hand for then.
  g.storeBuildSetting = settingText(values, QStringLiteral("IS_BUILD_FOR_STORE"), QStringLiteral("0"));
  // Update and parental-lock settings; an absent key keeps the built-in value.
  g.defaultLockCode = settingText(values, QStringLiteral("DEFAULT_LOCK_CODE"), g.defaultLockCode);
  g.storeProductUrl = settingText(values, QStringLiteral("STORE_PRODUCT_URL"), g.storeProductUrl);
  g.updatePublisher = settingText(values, QStringLiteral("UPDATE_PUBLISHER"), g.updatePublisher);
  // Outside web services: TMDB (cast lists and their pictures) and the trailer watch pages.
  const AppGlobals defaults;
  g.tmdbApiBase =
      AppConfig::serviceBase(settingText(values, QStringLiteral("TMDB_API_HOST"), QString()), defaults.tmdbApiBase);
  g.tmdbImageBase =
      AppConfig::serviceBase(settingText(values, QStringLiteral("TMDB_IMAGE_HOST"), QString()), defaults.tmdbImageBase);
  g.youtubeBase =
      AppConfig::serviceBase(settingText(values, QStringLiteral("YOUTUBE_HOST"), QString()), defaults.youtubeBase);
  return true;
}

void Startup::applyWindowReady(QQuickWindow* window) {
  if (!window) return;
  const QSize base(1300, 800);
  window->setMinimumSize(base);
  window->resize(base);
  if (QScreen* screen = window->screen()) {
    const QRect area = screen->availableGeometry();
    window->setPosition(area.center() - QPoint(base.width() / 2, base.height() / 2));
  }
  window->showMaximized();
}

QCoro::Task<bool> Startup::coreStoreInUse(const QString& dataFolder) {
  const QString name = StorageRepository::coreStoreName();
  const KvOpenResult probe = co_await KvEngine::open(name, dataFolder);
  // Opened after all: the other holder has just let go. Leave the store as it was.
  if (probe) KvEngine::close(name, dataFolder);
  co_return probe.error == KvOpenError::locked;
}

QCoro::Task<> Startup::showAlreadyRunning() {
  // Closing the message ends this start with its own exit code, not as a window closed last would.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  QQuickView view(&m_engine, nullptr);
  view.setTitle(QStringLiteral("Norvane Player"));
  view.setFlags(Qt::Dialog);
  view.setResizeMode(QQuickView::SizeViewToRootObject);
  view.setColor(Qt::black);
  view.setSource(QUrl(m_options.alreadyRunningQml));
  QQuickItem* message = view.rootObject();
  if (!message) co_return;
  QObject::connect(message, SIGNAL(done()), &view, SLOT(close()));
  if (QScreen* screen = view.screen()) {
    const QRect area = screen->availableGeometry();
    view.setPosition(area.center() - QPoint(view.width() / 2, view.height() / 2));
  }
  view.show();
  view.raise();
  view.requestActivate();
  message->forceActiveFocus();
  // Closed by its OK button, a key or the window's own close button.
  while (view.isVisible()) co_await qCoro(&view, &QWindow::visibleChanged);
}

QCoro::Task<bool> Startup::run() {
  // 1-2. Platform binding exists (the application object); the media engine: libmpv wants C
  // numeric formatting, and the video item is made known to QML once for the process.
  std::setlocale(LC_NUMERIC, "C");
  VideoView::registerQmlTypes();
  // 3. Locale date data ships with Qt's QLocale; nothing to load.
  // 4. The services were made by the composition root (main), before the engine.
  // 5. Platform name sent to the backend.
  auto& g = globals();
  g.platformName = QStringLiteral("Windows");
  // 6. Data folder.
  QString error;
  g.dataFolder = prepareDataFolder(m_options.dataRoot, &error);
  if (g.dataFolder.isEmpty()) {
    fail(error);
    co_return false;
  }
  // 7. Store engine home.
  KvEngine::init(g.dataFolder);
  // 8. Core store.
  const bool coreOpened = co_await m_services.storage().initCoreStorage();
  if (!coreOpened) {
    // The core store is held by the program that already runs (its lock is taken for as long as it
    // runs): say so in a window, since a program started from a shortcut has no console.
    if (co_await coreStoreInUse(g.dataFolder)) {
      fail(QStringLiteral("it is already running"));
      co_await showAlreadyRunning();
      co_return false;
    }
    fail(QStringLiteral("cannot open the core store in %1").arg(QDir::toNativeSeparators(g.dataFolder)));
    co_return false;
  }
  // 9-10. Settings asset.
  if (!loadSettings(m_options.settingsDir, &error)) {
    fail(error);
    co_return false;
  }
  // 11-12. Window manager: the root window is created hidden; the window-ready action shows it.
  QObject::connect(&m_engine, &QQmlApplicationEngine::objectCreated, &m_engine, [](QObject* object, const QUrl&) {
    auto* window = qobject_cast<QQuickWindow*>(object);
    applyWindowReady(window);
    LayoutProbe::answerRequests(window);
  });
  // 13. Every HTTP client of the QML engine carries the program's user agent.
  // The engine does not own its factory, and the factory holds no state: one for the whole process
  // outlives every engine (one made per start was never freed).
  static MyHttpOverrides factory;
  m_engine.setNetworkAccessManagerFactory(&factory);
  // 14. Application root: made by the engine from the services it is given here.
  EngineServices::attach(m_engine, m_services.services());
  m_engine.load(QUrl(m_options.rootQml));
  if (m_engine.rootObjects().isEmpty()) {
    fail(QStringLiteral("the application root could not be loaded"));
    co_return false;
  }
  co_return true;
}
