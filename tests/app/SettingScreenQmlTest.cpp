// The settings page inside the program's own window (Main.qml, the root's dialog layer), headless:
// a language change redraws its labels and mirrors its columns without leaving the page, and a panel
// opened from it is driven by keys and stores on OK.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "AppTestEnv.h"
#include "blocs/localization/AppLocalizations.h"
#include "support/TestServers.h"
#include "views/shell/EngineServices.h"
#include "views/shell/MyApp.h"
#include "views/shell/Navigator.h"
#include "views/widgets/DialogHost.h"

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (!item) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

class SettingScreenQmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    // The splash screen shown first authenticates: an answer without playlists keeps it where it is
    // (no selection replaces the page under test), and a stored identifier needs no hardware probe.
    m_backend.setAuthenticateAnswer(QJsonObject{{QStringLiteral("device_key"), QStringLiteral("ABC123")},
                                                {QStringLiteral("mac_address"), QStringLiteral("00:11:22:33:44:55")},
                                                {QStringLiteral("parent_synced"), QStringLiteral("1")}});
    globals().apiUrl = m_backend.apiUrl();
    m_env.storage().saveCoreData(QStringLiteral("device-id"), QStringLiteral("norvane_00:11:22:33:44:55"));
    EngineServices::attach(m_engine, m_env.services());
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Norvane/views/shell/Main.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    m_root.reset(component.create());
    m_window = qobject_cast<QQuickWindow*>(m_root.get());
    ASSERT_NE(m_window, nullptr);
    m_window->resize(1920, 1080);
    m_window->show();
    m_app = m_engine.singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp"));
    ASSERT_NE(m_app, nullptr);
    m_app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
    QObject* home = nullptr;
    ASSERT_TRUE(testutil::waitUntil([&] {
      home = findItem(m_window->contentItem(), QStringLiteral("homeScreen"));
      return home != nullptr;
    }));
    QObject* controller = home->findChild<QObject*>(QStringLiteral("homeController"));
    ASSERT_NE(controller, nullptr);
    QMetaObject::invokeMethod(controller, "menuClicked", Q_ARG(int, 9));
    ASSERT_TRUE(testutil::waitUntil([&] {
      QQuickItem* page = item(QStringLiteral("settingScreen"));
      return page && page->width() > 1000 && item(QStringLiteral("settingEntry11")) != nullptr;
    }));
  }
  void TearDown() override {
    if (m_app) m_app->localizationBloc()->selectLanguage(QStringLiteral("en"));
    m_root.reset();
    // Steps the window started finish while the services they use still exist.
    QTest::qWait(200);
  }

  QQuickItem* item(const QString& name) const { return findItem(m_window->contentItem(), name); }
  // Whether the item holding the keys is `area` or lies inside it.
  bool keysWithin(const QQuickItem* area) const {
    for (QQuickItem* up = m_window->activeFocusItem(); up; up = up->parentItem())
      if (up == area) return true;
    return false;
  }
  // Items of the dialog layer's popups live under the window's overlay, itself below the content item.
  QQuickItem* overlayItem(const QString& name) const { return item(name); }
  qreal centreX(QQuickItem* it) const { return it->mapToScene(QPointF(it->width() / 2, 0)).x(); }

  apptest::AppEnv m_env;
  testutil::BackendTestServer m_backend;
  QQmlEngine m_engine;
  std::unique_ptr<QObject> m_root;
  QQuickWindow* m_window = nullptr;
  MyApp* m_app = nullptr;
};

}  // namespace

TEST_F(SettingScreenQmlTest, ALanguageChangeRedrawsAndMirrorsThePageInPlace) {
  QQuickItem* parental = item(QStringLiteral("settingEntry0"));
  QQuickItem* language = item(QStringLiteral("settingEntry7"));
  ASSERT_TRUE(parental && language);
  EXPECT_EQ(language->property("text").toString(), QStringLiteral("Change Language"));
  EXPECT_EQ(item(QStringLiteral("settingEntry3"))->property("text").toString(),
            QStringLiteral("Hide Movie Categories"));
  EXPECT_LT(centreX(parental), centreX(language)) << "left column first";
  QStringList english;
  for (int i = 0; i < 12; ++i) english << item(QStringLiteral("settingEntry%1").arg(i))->property("text").toString();

  m_app->localizationBloc()->selectLanguage(QStringLiteral("ar"));
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app->rightToLeft(); }));
  QTest::qWait(50);
  // The same items, not a new page: labels in Arabic, the columns the other way round.
  EXPECT_EQ(item(QStringLiteral("settingEntry7")), language);
  EXPECT_EQ(language->property("text").toString(), AppLocalizations::text(QStringLiteral("change_language")));
  EXPECT_NE(language->property("text").toString(), QStringLiteral("Change Language"));
  // Every entry is translated, also "Sorting", "Hide Movie Categories" and "Clear History".
  for (int i = 0; i < 12; ++i)
    EXPECT_NE(item(QStringLiteral("settingEntry%1").arg(i))->property("text").toString(), english[i])
        << "entry " << i << " stayed " << english[i].toStdString();
  EXPECT_GT(centreX(parental), centreX(language)) << "the columns are mirrored";

  // The clear-history panel opened from the Arabic page: its title and its choices in Arabic too.
  QString title;
  QObject::connect(m_app->dialogs(), &DialogHost::opened, m_window, [&](int, const QUrl&, const QVariantMap& p) {
    title = p.value(QStringLiteral("title")).toString();
  });
  QObject* controller = item(QStringLiteral("settingScreen"))->findChild<QObject*>(QStringLiteral("settingController"));
  ASSERT_NE(controller, nullptr);
  QMetaObject::invokeMethod(controller, "open", Q_ARG(int, 5));
  QQuickItem* movies = nullptr;
  ASSERT_TRUE(testutil::waitUntil([&] { return (movies = overlayItem(QStringLiteral("clearMovies"))) != nullptr; }));
  EXPECT_EQ(title, AppLocalizations::text(QStringLiteral("clear_history")));
  EXPECT_NE(title, QStringLiteral("Clear History"));
  EXPECT_EQ(movies->property("text").toString(), AppLocalizations::text(QStringLiteral("movies")));
  EXPECT_NE(movies->property("text").toString(), QStringLiteral("Movies"));
  EXPECT_NE(overlayItem(QStringLiteral("clearSeries"))->property("text").toString(), QStringLiteral("Series"));
  const QString version = item(QStringLiteral("settingVersion"))->property("text").toString();
  EXPECT_TRUE(version.startsWith(AppLocalizations::text(QStringLiteral("version")))) << version.toStdString();
}

TEST_F(SettingScreenQmlTest, APanelOpenedByKeysStoresOnOk) {
  m_env.storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  QQuickItem* page = item(QStringLiteral("settingScreen"));
  ASSERT_NE(page, nullptr);
  page->forceActiveFocus();
  // Time format, entry 10: up to entry 0 whatever holds the focus, then ten down.
  for (int i = 0; i < 12; ++i) QTest::keyClick(m_window, Qt::Key_Up);
  for (int i = 0; i < 10; ++i) QTest::keyClick(m_window, Qt::Key_Down);
  QObject* controller = page->findChild<QObject*>(QStringLiteral("settingController"));
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->property("focusedEntry").toInt(), 10);
  QTest::keyClick(m_window, Qt::Key_Return);
  QQuickItem* list = nullptr;
  ASSERT_TRUE(testutil::waitUntil([&] {
    list = overlayItem(QStringLiteral("choiceList"));
    return list != nullptr;
  }));
  EXPECT_EQ(m_app->dialogs()->openCount(), 1);
  QQuickItem* twelve = overlayItem(QStringLiteral("choice0"));
  QQuickItem* twentyFour = overlayItem(QStringLiteral("choice1"));
  ASSERT_TRUE(twelve && twentyFour);
  EXPECT_TRUE(twentyFour->property("checked").toBool());
  // Keys reach the panel once it has them: Up, Enter; then OK.
  ASSERT_TRUE(testutil::waitUntil([&] { return m_window->activeFocusItem() == list->parentItem(); }));
  QTest::keyClick(m_window, Qt::Key_Up);
  QTest::keyClick(m_window, Qt::Key_Return);
  EXPECT_TRUE(twelve->property("checked").toBool());
  EXPECT_FALSE(twentyFour->property("checked").toBool());
  QQuickItem* ok = overlayItem(QStringLiteral("choiceOk"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(m_window, Qt::LeftButton, {}, ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app->dialogs()->openCount() == 0; }));
  EXPECT_EQ(m_env.storage().getCoreData(QStringLiteral("time-format")), QStringLiteral("12-hour"));

  // Once the panel's closing animation has run, the keys still reach the pages: Escape asks
  // whether to exit (a closing popup leaves the keyboard to the window's root item).
  QTest::qWait(400);
  QObject* home = item(QStringLiteral("homeScreen"))->findChild<QObject*>(QStringLiteral("homeController"));
  ASSERT_NE(home, nullptr);
  QTest::keyClick(m_window, Qt::Key_Escape);
  EXPECT_TRUE(testutil::waitUntil([&] { return home->property("exitPromptOpen").toBool(); }))
      << "the keyboard went to "
      << (m_window->activeFocusItem() ? m_window->activeFocusItem()->metaObject()->className() : "nothing");
}

// The highlight moves at once and the entry's own handle takes the keys a moment later. Enter in
// between opens the highlighted entry (not the one the keys were still with), and the late
// hand-over does not take the keys from the panel that opened.
TEST_F(SettingScreenQmlTest, EnterRightAfterAnArrowOpensTheHighlightedEntry) {
  QQuickItem* page = item(QStringLiteral("settingScreen"));
  ASSERT_NE(page, nullptr);
  QObject* controller = page->findChild<QObject*>(QStringLiteral("settingController"));
  ASSERT_NE(controller, nullptr);
  QStringList titles;
  QObject::connect(m_app->dialogs(), &DialogHost::opened, m_window, [&](int, const QUrl&, const QVariantMap& p) {
    titles << p.value(QStringLiteral("title")).toString();
  });
  page->forceActiveFocus();
  // Up to entry 0, then down to "Automatic" (6), each move's hand-over done before the next key.
  for (int i = 0; i < 12; ++i) QTest::keyClick(m_window, Qt::Key_Up);
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(m_window, Qt::Key_Down);
    const QString handle = QStringLiteral("settingEntry%1").arg(i + 1);
    ASSERT_TRUE(testutil::waitUntil([&] { return m_window->activeFocusItem() == item(handle); })) << i;
  }
  // Down to "Change Language" (7) and Enter before any event is handled in between.
  QTest::keyClick(m_window, Qt::Key_Down);
  QTest::keyClick(m_window, Qt::Key_Return);
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app->dialogs()->openCount() == 1; }));
  ASSERT_EQ(titles.size(), 1);
  EXPECT_EQ(titles[0], AppLocalizations::text(QStringLiteral("change_language")));
  EXPECT_EQ(controller->property("focusedEntry").toInt(), 7);
  // The panel takes the keys, and keeps them once the page's hand-over would have happened.
  const auto inPage = [&] { return keysWithin(page); };
  QQuickItem* languages = nullptr;
  ASSERT_TRUE(testutil::waitUntil([&] {
    languages = overlayItem(QStringLiteral("choiceList"));
    return languages && m_window->activeFocusItem() && !inPage();
  }));
  for (int round = 0; round < 10; ++round) {
    QTest::qWait(20);
    ASSERT_FALSE(inPage()) << "the keys went back to the page under the open panel";
  }
}

// A dialog opened over the page (the home screen's exit prompt) keeps the keys when a hover the
// pointer left behind reaches an entry late: a hover-in's hand-over and a hover-out do not take them.
TEST_F(SettingScreenQmlTest, ALateHoverDoesNotTakeTheKeysFromAnOpenDialog) {
  QQuickItem* page = item(QStringLiteral("settingScreen"));
  ASSERT_NE(page, nullptr);
  QObject* controller = page->findChild<QObject*>(QStringLiteral("settingController"));
  ASSERT_NE(controller, nullptr);
  page->forceActiveFocus();
  const auto inPage = [&] { return keysWithin(page); };
  const int id = m_app->dialogs()->open(
      QStringLiteral("YesNoAlertDialog"),
      {{QStringLiteral("title"), QStringLiteral("Exit")}, {QStringLiteral("description"), QStringLiteral("Leave?")}});
  ASSERT_TRUE(testutil::waitUntil([&] { return m_window->activeFocusItem() && !inPage(); }))
      << "the dialog takes the keys";
  QQuickItem* entry = item(QStringLiteral("settingEntry11"));
  ASSERT_NE(entry, nullptr);
  for (int round = 0; round < 5; ++round) {
    QMetaObject::invokeMethod(controller, "entryHovered", Q_ARG(int, 11), Q_ARG(bool, true));
    QTest::qWait(120);  // past the entry's hand-over delay
    ASSERT_FALSE(inPage()) << "a late hover-in handed the keys to the entry, round " << round;
    QMetaObject::invokeMethod(entry, "hovered", Q_ARG(bool, false));
    ASSERT_FALSE(inPage()) << "a hover-out gave the keys to the page, round " << round;
  }
  m_app->dialogs()->finish(id, DialogHost::Declined);
  EXPECT_TRUE(testutil::waitUntil([&] { return inPage(); })) << "closed, the page has the keys again";
}

// A page pushed over the home screen has the keys at once, during its fade-in (a key pressed right
// after Enter opened it belongs to it; on a slow machine the fade lasts seconds), and keeps them
// when the covered page (hidden, still alive) hands them to one of its own items late: a settings
// entry's delayed hover hand-over, or a page's own focus call.
TEST_F(SettingScreenQmlTest, APushedPageHasTheKeysAtOnceAndKeepsThemFromTheCoveredPage) {
  QQuickItem* settings = item(QStringLiteral("settingScreen"));
  ASSERT_NE(settings, nullptr);
  QObject* controller = settings->findChild<QObject*>(QStringLiteral("settingController"));
  ASSERT_NE(controller, nullptr);
  m_app->navigator()->push(QStringLiteral("contents/ContentDetailScreen"),
                           {{QStringLiteral("contentId"), QStringLiteral("no-such-movie")}});
  QQuickItem* top = item(QStringLiteral("contentDetailScreen"));
  ASSERT_NE(top, nullptr) << "the page is made by the push itself";
  ASSERT_LT(top->opacity(), 1.0) << "still fading in";
  ASSERT_TRUE(keysWithin(top)) << "the keys are with the new page while it fades in";
  QQuickItem* entry = item(QStringLiteral("settingEntry11"));
  ASSERT_NE(entry, nullptr);
  for (int round = 0; round < 5; ++round) {
    QMetaObject::invokeMethod(controller, "entryHovered", Q_ARG(int, 11), Q_ARG(bool, true));
    QTest::qWait(120);  // past the entry's hand-over delay
    ASSERT_TRUE(keysWithin(top)) << "the covered entry's hand-over took the keys, round " << round;
    settings->forceActiveFocus();
    ASSERT_TRUE(keysWithin(top)) << "the covered page's own focus call took the keys, round " << round;
  }
  // The page on top still answers: Escape takes it away, and the settings page has the keys again.
  QTest::keyClick(m_window, Qt::Key_Escape);
  ASSERT_TRUE(testutil::waitUntil([&] {
    return m_app->navigator()->currentPage() == QStringLiteral("home/HomeScreen");
  })) << "Escape reached the page on top";
  EXPECT_TRUE(testutil::waitUntil([&] { return keysWithin(settings); })) << "uncovered, the settings page has the keys";
}
