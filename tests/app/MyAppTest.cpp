// The application root: language at start, locales, and the window-close request.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "AppTestEnv.h"
#include "platform/kvstore/KvStore.h"
#include "support/FileSizeLimit.h"
#include "views/MyApp.h"

TEST(MyAppTest, StartLanguageRule) {
  struct Case {
    const char* stored;
    const char* system;
    const char* expected;
  };
  const Case cases[] = {
      {"fr", "de", "fr"},                          // a stored code wins
      {"pt_br", "de", "pt_br"}, {"", "de", "de"},  // first start on a German system
      {"", "pt", "pt"},                            // Portuguese systems get Portuguese of Portugal
      {"", "ja", ""},                              // unsupported: empty, so the rule runs again next time
      {"", "", "en"},                              // the system's language cannot be read
  };
  for (const Case& c : cases)
    EXPECT_EQ(MyApp::startLanguage(QString::fromLatin1(c.stored), QString::fromLatin1(c.system)),
              QString::fromLatin1(c.expected))
        << c.stored << "/" << c.system;
}

TEST(MyAppTest, StartLanguageIsStoredAndSelectionFollowed) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  env.storage().saveCoreData(QStringLiteral("language-code"), QStringLiteral("de"));
  MyApp app;
  app.init();
  EXPECT_EQ(app.languageCode(), QStringLiteral("de"));
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("language-code")), QStringLiteral("de"));

  EXPECT_EQ(QLocale().language(), QLocale::German) << "dates follow the language";
  EXPECT_FALSE(app.rightToLeft());

  app.localizationBloc()->selectLanguage(QStringLiteral("he"));
  EXPECT_EQ(app.languageCode(), QStringLiteral("he"));
  EXPECT_TRUE(app.rightToLeft()) << "Hebrew pages are laid out right to left";
  app.localizationBloc()->selectLanguage(QStringLiteral("pt_BR"));
  EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("language-code")), QStringLiteral("pt_br"));
  app.localizationBloc()->selectLanguage(QStringLiteral("en"));
}

TEST(MyAppTest, CloseRequestGoesToThePageThatRegisteredLast) {
  MyApp app;
  int first = 0, second = 0;
  auto* firstPage = new QObject(&app);
  app.setCloseHandler(firstPage, [&] { ++first; });
  app.requestClose();
  {
    QObject page;
    app.setCloseHandler(&page, [&] { ++second; });
    app.requestClose();
  }
  // The page that registered is gone: nothing it registered runs any more.
  app.requestClose();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// A change the disk refuses is undone in the store; the root tells the user with one toast for a
// spell of such failures, not one per write.
TEST(MyAppTest, StoreWriteFailureIsToldOnceWithAToast) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  MyApp app;
  QSignalSpy toasts(app.dialogs(), &DialogHost::toastRequested);
  StorageRepository& storage = env.storage();
  ASSERT_TRUE(storage.coreStore()->waitForWrites());
  const QString large(8192, QLatin1Char('x'));
  {
    testutil::FileSizeLimit limit(static_cast<rlim_t>(storage.coreStore()->writerStats().fileEnd + 100));
    for (int i = 0; i < 3; ++i) storage.saveCoreData(QStringLiteral("playlists"), large);
    EXPECT_FALSE(storage.coreStore()->waitForWrites());
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(toasts.count(), 1);
  EXPECT_EQ(toasts.first().first().toString(), MyApp::storageFailedText());
  EXPECT_EQ(storage.getCoreData(QStringLiteral("playlists")), QString()) << "the refused value was undone";
}
