/*
 * Builds the application root: it creates the navigator, the dialog host and the blocs, wires them
 * to whichever services it was given, and passes page requests on to them. Services may be absent,
 * so each use is tested first. The constructor ends with init(), which picks the start language.
 * From then on each language change runs through applyLanguage(), which updates the default
 * locale, the engine and the texts before it tells the pages.
 */
#include "views/shell/MyApp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QQmlEngine>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "views/shell/EngineServices.h"
#include "views/shell/StorageRefusal.h"
#include "views/theme/BundledFonts.h"
#include "views/widgets/PinCodeController.h"

namespace {

const QString kLanguageKey = QStringLiteral("language-code");

}  // namespace

const QString& MyApp::storageFailedText() {
  static const QString text = QStringLiteral("Your changes could not be saved. Is the disk full?");
  return text;
}

MyApp* MyApp::create(QQmlEngine* qmlEngine, QJSEngine*) {
  auto* app = new MyApp(EngineServices::of(qmlEngine));
  // The constructor has already set the language, but with no engine known; from here on the
  // engine is among those that get retranslated.
  app->m_engine = qmlEngine;
  AppLocalizations::attachEngine(qmlEngine);
  return app;
}

MyApp::MyApp(const Services& services, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_navigator(new Navigator(this)),
      m_dialogs(new DialogHost(this)),
      m_playListBloc(new PlayListBloc(this)),
      m_localizationBloc(new LocalizationBloc(this)),
      m_userBloc(new UserBloc(this)),
      m_exit([](int code) { QCoreApplication::exit(code); }) {
  BundledFonts::load();
  // The source is registered with the class, not with an object of this root, so it can be asked
  // after the root is gone; the guarded pointer covers that.
  PinCodeController::setLockCodeSource([self = QPointer<MyApp>(this)] {
    return self && self->m_services.util ? self->m_services.util->getLockCode() : QString();
  });
  m_localizationBloc->setCodeStore([this](const QString& code) {
    StorageRepository* store = m_services.storage;
    // A missing store gives the same false as a refused write.
    return store && store->saveCoreData(kLanguageKey, code);
  });
  connect(m_localizationBloc, &LocalizationBloc::stateChanged, this,
          [this] { applyLanguage(m_localizationBloc->selectedCode()); });
  // A playlist chosen on a page (not by the selection itself) is selected for real: its store is
  // opened, its panel logged in and its catalogue loaded before SELECTED is published.
  m_playListBloc->setSelector([this](QString playlistId) -> QCoro::Task<> {
    if (m_services.playlists) co_await m_services.playlists->select(*this, std::move(playlistId), false);
  });
  // Both blocs need all three services. Otherwise neither is created, and loadContents(),
  // clearContents() and clearSearch() do nothing.
  if (m_services.contents && m_services.player && m_services.storage) {
    m_contentBloc = new ContentBloc(*m_services.contents, *m_services.player, *m_services.storage, this);
    if (m_services.guides) m_contentBloc->setGuideService(m_services.guides);
    // Comes second because it is handed the content bloc.
    m_episodsBloc = new EpisodsBloc(*m_services.player, *m_services.storage, m_contentBloc, this);
  }
  // A change the disk did not take (a full disk) has been undone in the store: the user hears of it.
  if (StorageRepository* store = m_services.storage) {
    // The store may call this after the root has gone, so the handler holds a guarded pointer
    // rather than `this`.
    store->setWriteFailureHandler([self = QPointer<MyApp>(this)] { tellChangesNotSaved(self); });
  }
  // The language is in force before the first page asks for a text.
  init();
}

MyApp::~MyApp() = default;

// A stored code wins without being checked against the supported ones. The system's code is
// compared without regard to case and returned in its own spelling, which applyLanguage() lowers
// later. An unsupported one gives an empty string.
QString MyApp::startLanguage(const QString& storedCode, const QString& systemLanguage) {
  if (!storedCode.isEmpty()) return storedCode;
  const QString code = systemLanguage.isEmpty() ? QStringLiteral("en") : systemLanguage;
  for (const QString& supported : AppLocalizations::supportedLanguages())
    if (supported.compare(code, Qt::CaseInsensitive) == 0) return code;
  return QString();
}

bool MyApp::rightToLeft() const {
  return AppLocalizations::isRightToLeft(m_languageCode);
}

void MyApp::init() {
  if (m_initialised) return;
  m_initialised = true;
  QString stored;
  StorageRepository* store = m_services.storage;
  if (store) stored = store->getCoreData(kLanguageKey);
  // QLocale maps deprecated codes (iw, in, ji) to the current ones.
  const QString system = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
  m_startCode = startLanguage(stored, system);
  // Written back on each start. If no language matched, the stored text is empty and the next
  // start consults the system again.
  if (store) store->saveCoreData(kLanguageKey, m_startCode);
  // The empty argument makes applyLanguage() fall back on m_startCode, which therefore has to be
  // set before.
  applyLanguage(QString());
}

void MyApp::applyLanguage(const QString& selectedCode) {
  const QString code = (selectedCode.isEmpty() ? m_startCode : selectedCode).toLower();
  // "pt_br" is Portuguese of Brazil, "pt" of Portugal; with no language (the system's is not one of
  // ours) the pages are shown in English.
  const QLocale locale = AppLocalizations::localeFor(code);
  // Set ahead of the rest because setWindow() later reads the language for a new engine from the
  // default locale.
  QLocale::setDefault(locale);
  // rightToLeft() reads this member, so it must be current before languageChanged() is emitted.
  m_languageCode = code;
  // Null while the constructor runs; create() or setWindow() supplies the engine afterwards.
  if (m_engine) {
    AppLocalizations::attachEngine(m_engine);
    m_engine->setUiLanguage(locale.name());
  }
  // Installs the texts of the language and retranslates the attached engines.
  AppLocalizations::instance()->setLanguage(code);
  emit languageChanged();
}

void MyApp::setWindow(QQuickWindow* window) {
  if (m_window == window) return;
  m_window = window;
  // The window's engine follows language changes from now on.
  if (QQmlEngine* engine = window ? qmlEngine(window) : nullptr; engine && engine != m_engine) {
    m_engine = engine;
    AppLocalizations::attachEngine(engine);
    engine->setUiLanguage(QLocale().name());
  }
  // Also sent when the window is taken away with null; the engine known so far is kept then.
  emit windowChanged();
}

// There is one place for a handler, so a new registration replaces the previous one. A null owner
// switches it off, since requestClose() needs both.
void MyApp::setCloseHandler(QObject* owner, std::function<void()> handler) {
  m_closeOwner = owner;
  m_closeHandler = std::move(handler);
}

void MyApp::requestClose() {
  if (m_closeOwner && m_closeHandler) m_closeHandler();
}

QList<PlayListPtr> MyApp::playLists() const {
  return m_playListBloc->state().playlists().value_or(QList<PlayListPtr>());
}

QString MyApp::selectedPlaylistId() const {
  return m_playListBloc->selectedPlaylistId();
}

void MyApp::updatePlayLists(const QList<PlayListPtr>& playlists) {
  m_playListBloc->updatePlayLists(playlists);
}

void MyApp::selectPlayList(const QString& playlistId, bool alreadySelected) {
  m_playListBloc->selectPlayList(playlistId, alreadySelected);
}

void MyApp::updateExpired(const QString& expireAt) {
  m_userBloc->updateExpired(expireAt);
}

void MyApp::loadContents(const std::optional<QString>& m3uUrl) {
  // A missing address is passed on as an empty string.
  if (m_contentBloc) m_contentBloc->loadContents(m3uUrl.value_or(QString()));
}

void MyApp::clearContents() {
  if (m_contentBloc) m_contentBloc->clear();
}

void MyApp::clearSearch(bool selection) {
  if (m_contentBloc) m_contentBloc->clearSearch(selection);
}

void MyApp::replaceAllPages(const QString& page) {
  m_navigator->replaceAll(page);
}

// Returns the number that closeDialog() takes to close this same dialog.
int MyApp::openDialog(const QString& kind, const QVariantMap& properties, DialogActions actions) {
  return m_dialogs->open(kind, properties, std::move(actions));
}

void MyApp::closeDialog(int id) {
  m_dialogs->close(id);
}

void MyApp::showToastMessage(const QString& text, qreal bottomPadding, qreal width) {
  m_dialogs->showToast(text, bottomPadding, width);
}

QSizeF MyApp::windowSize() const {
  // Without a window the size is invalid (-1 by -1), not zero.
  return m_window ? QSizeF(m_window->size()) : QSizeF();
}

bool MyApp::openExternalUrl(const QUrl& url) {
  // A function set here takes the place of the desktop's own opener, and its result is returned.
  if (m_openUrl) return m_openUrl(url);
  return QDesktopServices::openUrl(url);
}

void MyApp::exitApp(int code) {
  // A listener to exiting() may delete the root, so the members are read afterwards only if it
  // still exists.
  QPointer<MyApp> self(this);
  emit exiting(code);
  // By default this is QCoreApplication::exit(), which asks the event loop to end and returns, so
  // the code after a call to exitApp() still runs.
  if (self && m_exit) m_exit(code);
}
