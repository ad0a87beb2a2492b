// The real window (Main.qml) laid out in each text direction and window size: right-to-left languages
// mirror the page once (menu, title bar, dialogs), and the larger layout follows the window's size.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "AppTestEnv.h"
#include "support/TestServers.h"
#include "views/shell/EngineServices.h"
#include "views/shell/MyApp.h"

namespace {

// Creates the application's real main window for each language and size in the table at the end,
// and measures where the home screen's items land. Items are found by objectName, depth first
// through the visual tree, and a null start simply finds nothing. Each case attaches the services,
// creates the window, sets language and size, opens the home page, waits for the items and
// compares their scene rectangles with the expected direction. It then opens a dialog to check its
// mirroring and sets the language back to English.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (!item) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

// Maps the item's own box, which starts at 0,0, through its parents to scene coordinates, so items
// at different depths can be compared. The item must not be null.
QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The first three fields are the input of a case; the two flags are the layout expected from it.
struct Layout {
  const char* language;
  int width;
  int height;
  bool rightToLeft;
  bool large;
};

class ShellLayoutTest : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    globals().apiUrl = testutil::TestServer::closedUrl() + QStringLiteral("/api/");
  }
  apptest::AppEnv m_env;
};

}  // namespace

TEST_P(ShellLayoutTest, HomeScreenTitleBarAndDialogs) {
  const Layout c = GetParam();
  QQmlEngine engine;
  EngineServices::attach(engine, m_env.services());
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Norvane/views/shell/Main.qml")));
  // The caller owns the created object. It is declared after the engine and the component, so it
  // is destroyed before them.
  std::unique_ptr<QObject> root(component.create());
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  // This is the engine's own singleton, the instance the QML works with, so calls on it drive the
  // window under test.
  auto* app = engine.singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp"));
  ASSERT_NE(app, nullptr);
  app->localizationBloc()->selectLanguage(QString::fromLatin1(c.language));
  ASSERT_EQ(app->rightToLeft(), c.rightToLeft);
  window->resize(c.width, c.height);
  window->show();
  app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));

  QQuickItem* content = window->contentItem();
  QQuickItem *home = nullptr, *menu = nullptr, *body = nullptr, *entry = nullptr, *logo = nullptr;
  // Each pass looks everything up again, since the page may not be there yet. The content size is
  // awaited too, because a resize can reach the content later than the call.
  ASSERT_TRUE(testutil::waitUntil([&] {
    home = findItem(content, QStringLiteral("homeScreen"));
    menu = findItem(content, QStringLiteral("homeMenu"));
    body = findItem(content, QStringLiteral("homeBody"));
    entry = findItem(content, QStringLiteral("menuEntry0"));
    logo = findItem(home, QStringLiteral("titleLogo"));
    return menu && body && entry && logo && content->width() == c.width && content->height() == c.height;
  }));
  // The wait above only proves that the items exist; this lets pending layout work finish before
  // positions are read.
  QTest::qWait(100);
  const QRectF menuRect = sceneRect(menu);
  const QRectF bodyRect = sceneRect(body);
  const QRectF entryRect = sceneRect(entry);
  const QRectF logoRect = sceneRect(logo);
  const QRectF closeRect = sceneRect(findItem(home, QStringLiteral("closeButton")));
  const QRectF minimizeRect = sceneRect(findItem(home, QStringLiteral("minimizeButton")));
  const qreal w = c.width;

  // The two branches are mirror images. At width 1920 the body spans 30 to 1830 here and 90 to
  // 1890 in the other branch, 1800 wide both times.
  if (c.rightToLeft) {
    EXPECT_DOUBLE_EQ(menuRect.right(), w) << "the menu stands at the right edge";
    EXPECT_DOUBLE_EQ(entryRect.right(), menuRect.right() - 25) << "its entries inside it";
    EXPECT_DOUBLE_EQ(bodyRect.left(), 30);
    EXPECT_DOUBLE_EQ(bodyRect.right(), w - 90);
    EXPECT_DOUBLE_EQ(closeRect.left(), 0) << "window buttons at the left, close outermost";
    EXPECT_LT(closeRect.right(), minimizeRect.left());
    EXPECT_GT(logoRect.left(), w / 2) << "the logo and name at the right";
  } else {
    EXPECT_DOUBLE_EQ(menuRect.left(), 0);
    EXPECT_DOUBLE_EQ(entryRect.left(), 25);
    EXPECT_DOUBLE_EQ(bodyRect.left(), 90);
    EXPECT_DOUBLE_EQ(bodyRect.right(), w - 30);
    EXPECT_DOUBLE_EQ(closeRect.right(), w);
    EXPECT_GT(closeRect.left(), minimizeRect.right());
    EXPECT_LT(logoRect.right(), w / 2);
  }
  EXPECT_FALSE(logoRect.intersects(minimizeRect.united(closeRect))) << "the logo never covers the buttons";
  EXPECT_EQ(menu->property("large").toBool(), c.large) << "the larger menu follows the window's size";

  // Dialogs live in the window's overlay, outside the pages: they are mirrored too.
  app->dialogs()->open(QStringLiteral("views/home/AccountDialog"), {});
  QObject* dialog = nullptr;
  ASSERT_TRUE(testutil::waitUntil([&] {
    // Searches the QObject tree, because findItem sees only visual items below the content item.
    dialog = window->findChild<QObject*>(QStringLiteral("accountDialog"));
    return dialog != nullptr;
  }));
  EXPECT_EQ(dialog->property("mirrored").toBool(), c.rightToLeft);
  app->localizationBloc()->selectLanguage(QStringLiteral("en"));
}

// The last two rows pin the height bound: at width 1920, a height of 800 is not large and 801 is.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShellLayoutTest,
    ::testing::Values(Layout{"en", 1920, 1030, false, true}, Layout{"ar", 1920, 1030, true, true},
                      Layout{"he", 1300, 800, true, false},
                      // As tall as the smallest window: the title bar is part of the window's height.
                      Layout{"en", 1920, 800, false, false}, Layout{"ar", 1920, 801, true, true}),
    [](const ::testing::TestParamInfo<Layout>& info) {
      // Test names must be unique and free of punctuation. Language alone would repeat, so the
      // size is added, as in en_1920x1030.
      return QStringLiteral("%1_%2x%3")
          .arg(QString::fromLatin1(info.param.language))
          .arg(info.param.width)
          .arg(info.param.height)
          .toStdString();
    });
