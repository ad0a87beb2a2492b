// Every QML file of the app module is created headless and must not produce a single warning.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <mutex>

#include "AppTestEnv.h"
#include "blocs/localization/AppLocalizations.h"
#include "platform/media/VideoView.h"
#include "support/TestServers.h"
#include "views/shell/EngineServices.h"
#include "views/shell/MyApp.h"

// The QML module is linked in statically and nothing here names its plugin class, so this
// reference keeps the linker from dropping it. Without it the module's types could be missing at
// run time.
Q_IMPORT_QML_PLUGIN(NorvanePlugin)

namespace {

// Collects the Qt warnings emitted while it lives.
class WarningCollector {
 public:
  // Qt takes a plain function as message handler, so the handler finds its collector through the
  // static pointer. There is one such pointer, so collectors must not overlap: a second one would
  // take over the messages of the first.
  WarningCollector() {
    std::lock_guard<std::mutex> lock(mutex());
    active() = this;
    m_previous = qInstallMessageHandler(&WarningCollector::handle);
  }
  // A message that was waiting for the lock during this teardown finds a null pointer in handle()
  // and is dropped, so it never reaches a destroyed collector.
  ~WarningCollector() {
    std::lock_guard<std::mutex> lock(mutex());
    qInstallMessageHandler(m_previous);
    active() = nullptr;
  }
  QStringList warnings() const {
    std::lock_guard<std::mutex> lock(mutex());
    return m_warnings;
  }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Warnings, critical and fatal messages are kept. They are not passed on to the previous
    // handler, so they show up only in the test's failure text.
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::lock_guard<std::mutex> lock(mutex());
    if (active()) active()->m_warnings.append(message);
  }
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static WarningCollector*& active() {
    static WarningCollector* collector = nullptr;
    return collector;
  }
  QtMessageHandler m_previous = nullptr;
  QStringList m_warnings;
};

// Items made by repeaters have no object parent: search the visual tree.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
  // The search is depth first and the first match wins, with the item itself tested before its
  // children. A null item gives null, so callers can pass a content item unchecked.
  if (!item) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

QStringList moduleFiles() {
  QStringList files;
  QDirIterator it(QStringLiteral(":/Norvane"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(it.next());
  // The directory iterator promises no order; sorting makes each run visit the files in the same
  // sequence.
  files.sort();
  return files;
}

}  // namespace

class QmlLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    // The players' pages draw with the media module the program registers at start-up.
    VideoView::registerQmlTypes();
    // The splash screen starts the authentication: point it at a backend that is not there.
    globals().apiUrl = testutil::TestServer::closedUrl() + QStringLiteral("/api/");
  }
  apptest::AppEnv m_env;
};

TEST_F(QmlLoadTest, EveryFileLoadsWithoutWarnings) {
  const QStringList files = moduleFiles();
  // With an empty list the loop below would check nothing and the test would still pass.
  ASSERT_GT(files.size(), 20) << "the module's QML files are compiled in";

  for (const QString& file : files) {
    const QString name = QFileInfo(file).completeBaseName();
    // Singletons are reached through their users below; the window is the next test.
    if (name == QStringLiteral("Theme") || name == QStringLiteral("AppFonts") || name == QStringLiteral("Main"))
      continue;
    SCOPED_TRACE(file.toStdString());
    // The collector is declared outside the inner block, so warnings raised while the component,
    // window and engine are torn down count too.
    WarningCollector collector;
    {
      QQmlEngine engine;
      EngineServices::attach(engine, m_env.services());
      engine.addImportPath(QStringLiteral("qrc:/"));
      QQuickWindow window;
      window.resize(1300, 800);
      // The resource path ":/Norvane/X.qml" becomes the URL "qrc:/Norvane/X.qml".
      QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + file));
      ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
      // Passing the parent as an initial property lets bindings that read it find the window's
      // content item on their first evaluation. A parent set after creation would come too late
      // for them.
      QObject* object = component.createWithInitialProperties(
          {{QStringLiteral("parent"), QVariant::fromValue<QObject*>(window.contentItem())}});
      ASSERT_NE(object, nullptr) << component.errorString().toStdString();
      // Dialogs and toasts are popups: open them so that their contents are laid out too.
      if (object->metaObject()->indexOfMethod("open()") >= 0) QMetaObject::invokeMethod(object, "open");
      window.show();
      // Running the event loop gives layout, first frames and queued calls time to happen, and so
      // to emit their warnings.
      QTest::qWait(150);
      // The visual parent does not own the object, so it is deleted by hand, while the engine and
      // window still exist. The short wait after it runs whatever the deletion queued.
      delete object;
      QTest::qWait(20);
    }
    EXPECT_TRUE(collector.warnings().isEmpty()) << collector.warnings().join(QLatin1Char('\n')).toStdString();
  }
}

TEST_F(QmlLoadTest, TheWindowOpensOnTheSplashScreen) {
  WarningCollector collector;
  {
    QQmlEngine engine;
    EngineServices::attach(engine, m_env.services());
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Norvane/views/shell/Main.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Locals are destroyed in reverse order, so the root object goes before the component and the
    // engine it depends on.
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible()) << "hidden until the window-ready action shows it";
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->minimumSize(), QSize(1300, 800));
    window->show();
    ASSERT_TRUE(testutil::waitUntil([&] { return window->findChild<QQuickItem*>(QStringLiteral("splashScreen")); }));
    QTest::qWait(300);
  }
  EXPECT_TRUE(collector.warnings().isEmpty()) << collector.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QmlLoadTest, ChangingTheLanguageChangesTheVisibleTexts) {
  QQmlEngine engine;
  EngineServices::attach(engine, m_env.services());
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Norvane/views/shell/Main.qml")));
  std::unique_ptr<QObject> root(component.create());
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_NE(window, nullptr);
  window->show();
  // This fetches the engine's own MyApp singleton, the one the QML pages use, so navigating
  // through it moves the visible window.
  auto* app = engine.singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp"));
  ASSERT_NE(app, nullptr);
  app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  // The same item is kept through both language switches, so its title has to update in place; a
  // rebuilt menu would not satisfy the checks.
  QObject* liveTv = nullptr;
  ASSERT_TRUE(testutil::waitUntil([&] {
    liveTv = findItem(window->contentItem(), QStringLiteral("menuEntry2"));
    return liveTv != nullptr;
  }));
  EXPECT_EQ(liveTv->property("title").toString(), QStringLiteral("Live TV"));

  app->localizationBloc()->selectLanguage(QStringLiteral("de"));
  const QString german = AppLocalizations::text(QStringLiteral("live_tv"));
  // If the German text equalled the English one, the title check below would pass even though
  // nothing had changed.
  EXPECT_NE(german, QStringLiteral("Live TV"));
  // There is no wait here: the title must already be updated when selectLanguage returns.
  EXPECT_EQ(liveTv->property("title").toString(), german) << "menu titles follow the language";
  EXPECT_EQ(m_env.storage().getCoreData(QStringLiteral("language-code")), QStringLiteral("de"));
  app->localizationBloc()->selectLanguage(QStringLiteral("en"));
  EXPECT_EQ(liveTv->property("title").toString(), QStringLiteral("Live TV"));
}
