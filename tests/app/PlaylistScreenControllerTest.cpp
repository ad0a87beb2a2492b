// The playlist screen's logic with the real root against the test backend: the tile keys,
// connecting, the demo and protected rules, deleting and the add and edit form, each backend
// failure leaving the list as it was and saying so.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "AppTestEnv.h"
#include "support/TestServers.h"
#include "views/playlist/EditPlaylistController.h"
#include "views/playlist/PlaylistScreenController.h"
#include "views/shell/MyApp.h"

namespace {

// Exercises the playlist screen and its add and edit form against the real application root, with
// a test backend behind it. Calls go in through the two controllers; results are read from the
// root's playlists, dialogs and navigator, and from the toasts the fixture collects. A test first
// calls givePlaylists(), which fills the list, selects an entry and only then hands the root to
// the screen. Deletion and saving finish asynchronously, so the tests wait for a toast or await
// the save before they compare anything.
PlayListPtr playlist(const QString& id, const QString& title, const QString& url, bool isProtected = false) {
  auto p = std::make_shared<PlayListModel>();
  p->id = id;
  p->title = title;
  p->url = url;
  p->isProtected = isProtected;
  // Id "0" marks the demo playlist here, so a test gets the demo rules simply by using that id.
  p->isDemo = id == QStringLiteral("0");
  return p;
}

// Keeps the order of the list, so comparing the result also checks positions.
QStringList ids(const QList<PlayListPtr>& list) {
  QStringList out;
  for (const auto& p : list) out << p->id;
  return out;
}

class PlaylistScreenControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.ready());
    auto& g = globals();
    g.apiUrl = backend.apiUrl();
    g.appVersion = QStringLiteral("1.0.0");
    g.deviceId = QStringLiteral("norvane_00:1A:2B:3C:4D:5E");
    g.macAddress = QStringLiteral("00:1A:2B:3C:4D:5E");
    g.deviceKey = QStringLiteral("884213");
    // Finishing a dialog needs its id, which is known only from this signal. Each opening
    // overwrites the previous values, so they describe the latest dialog.
    QObject::connect(app.dialogs(), &DialogHost::opened, &app,
                     [this](int id, const QUrl&, const QVariantMap& properties) {
                       lastDialog = id;
                       lastProperties = properties;
                     });
    QObject::connect(app.dialogs(), &DialogHost::toastRequested, &app,
                     [this](const QString& text) { toasts.append(text); });
  }

  // The demo playlist, two of the user's (the second protected); `selected` in use.
  void givePlaylists(const QString& selected, QList<PlayListPtr> list = {}) {
    if (list.isEmpty())
      list = {playlist(QStringLiteral("0"), QStringLiteral("Demo"), closed),
              playlist(QStringLiteral("5"), QStringLiteral("Home"), closed + "/a.m3u"),
              playlist(QStringLiteral("6"), QStringLiteral("Locked"), closed + "/b.m3u", true)};
    // The list must be in place before the selection, which looks the id up in it.
    app.playListBloc()->updatePlayLists(list);
    app.playListBloc()->selectPlayList(selected, true);
    // A failed assertion here leaves just this helper, not the calling test; the failure is still
    // recorded.
    ASSERT_TRUE(testutil::waitUntil([&] { return app.selectedPlaylistId() == selected; }));
    screen.setApp(&app);
  }

  // Confirms the deletion of `id` and waits until its outcome is told.
  void deleteAndWait(const QString& id) {
    // Remembering the count lets the wait ignore toasts from earlier steps. It ends on success and
    // on failure alike, because both are told by a toast.
    const qsizetype told = toasts.size();
    screen.askDelete(id);
    // askDelete() just opens the question. Nothing is deleted until the dialog is finished with
    // Confirmed.
    ASSERT_EQ(app.dialogs()->topKind(), QStringLiteral("YesNoAlertDialog"));
    app.dialogs()->finish(lastDialog, DialogHost::Confirmed);
    ASSERT_TRUE(testutil::waitUntil([&] { return toasts.size() > told; }));
  }

  // Declared before app because app is built from its services; members are initialised in this
  // order and destroyed in reverse.
  apptest::AppEnv env;
  testutil::BackendTestServer backend;
  // Where nothing answers: the playlists' panels and M3U addresses.
  const QString closed = testutil::TestServer::closedUrl();
  MyApp app{env.services()};
  // Follows app, so the screen is destroyed before the root it refers to.
  PlaylistScreenController screen;
  int lastDialog = 0;
  QVariantMap lastProperties;
  QStringList toasts;
};

}  // namespace

TEST_F(PlaylistScreenControllerTest, KeysMoveOverAGridOfThreeColumnsWithTheAddTileLast) {
  givePlaylists(QStringLiteral("5"));
  // Three playlists and the add tile, which takes index 3 and starts the second row.
  ASSERT_EQ(screen.tiles()->rowCount(), 4);
  struct Step {
    int from;
    int key;
    int to;
  };
  // Left and Right move by 1, Up and Down by 3, and a move that would leave 0 to 3 is dropped.
  // With no focus the index is -1, so Down gives -1 + 3 = 2. From 1, Down would give 4, which does
  // not exist, so the focus stays.
  const Step steps[] = {
      {-1, Qt::Key_Right, 0}, {-1, Qt::Key_Tab, 0}, {-1, Qt::Key_Down, 2},
      {-1, Qt::Key_Left, -1}, {-1, Qt::Key_Up, -1}, {0, Qt::Key_Down, 3},  // from the first tile to the add tile
      {3, Qt::Key_Right, 3},                                               // nothing after the add tile
      {3, Qt::Key_Up, 0},     {0, Qt::Key_Left, 0}, {0, Qt::Key_Up, 0},
      {1, Qt::Key_Down, 1},   {2, Qt::Key_Left, 1}, {1, Qt::Key_Tab, 2},
  };
  for (const Step& s : steps) {
    // A new controller starts without focus, which is the state the rows with -1 need.
    PlaylistScreenController fresh;
    fresh.setApp(&app);
    if (s.from >= 0) fresh.selectItem(s.from);
    // The key counts as handled even when the focus cannot move.
    EXPECT_TRUE(fresh.handleKey(s.key));
    EXPECT_EQ(fresh.focusedIndex(), s.to) << s.from << " key " << s.key;
  }
  EXPECT_FALSE(screen.handleKey(Qt::Key_Escape)) << "Escape belongs to the home screen";
  EXPECT_TRUE(screen.handleKey(Qt::Key_Return));
  EXPECT_EQ(app.dialogs()->openCount(), 0) << "Enter with no tile focused does nothing";

  // Enter on the add tile opens the empty form; on a playlist tile, the action dialog.
  screen.selectItem(3);
  screen.handleKey(Qt::Key_Return);
  EXPECT_EQ(lastProperties.value(QStringLiteral("title")).toString(), QStringLiteral("Add Playlist"));
  // The empty id is what makes the form an add form. It is nested in the content properties, while
  // the action dialog below carries its id at the top level.
  EXPECT_EQ(lastProperties.value(QStringLiteral("contentProperties")).toMap().value(QStringLiteral("playlistId")),
            QString());
  screen.selectItem(1);
  screen.handleKey(Qt::Key_Enter);
  // The form is still open beneath, so this looks at the topmost dialog.
  EXPECT_EQ(app.dialogs()->topKind(), QStringLiteral("views/playlist/PlaylistActionDialog"));
  EXPECT_EQ(lastProperties.value(QStringLiteral("playlistId")), QStringLiteral("5"));
}

TEST_F(PlaylistScreenControllerTest, ConnectingSwitchesOnlyToAnotherPlaylist) {
  givePlaylists(QStringLiteral("5"));
  screen.connectPlaylist(QStringLiteral("5"));
  EXPECT_FALSE(screen.switching()) << "the playlist in use: nothing happens";
  screen.connectPlaylist(QStringLiteral("6"));
  // The indicator is on as soon as the call returns, before the selection has gone through.
  EXPECT_TRUE(screen.switching());
  // The root's selection opens its store and tries its panel; the address answers nothing, so it
  // becomes an M3U playlist. Then it is published as selected and the indicator goes.
  ASSERT_TRUE(testutil::waitUntil([&] { return app.selectedPlaylistId() == QStringLiteral("6"); }));
  EXPECT_FALSE(screen.switching());
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("recent-playlist-id")), QStringLiteral("6"));
  // Playlist 6 is the third entry, after the demo and 5, hence index 2.
  const QModelIndex tile = screen.tiles()->index(2);
  EXPECT_TRUE(screen.tiles()->data(tile, PlaylistTilesModel::CurrentRole).toBool()) << "the check mark moves";
}

TEST_F(PlaylistScreenControllerTest, TheDemoIsNeitherEditedNorDeletedAndAProtectedOneIsNotEdited) {
  givePlaylists(QStringLiteral("5"));
  screen.goToEdit(QStringLiteral("0"));
  screen.goToEdit(QStringLiteral("6"));
  EXPECT_EQ(toasts, (QStringList{"You can't edit demo playlist.", "Disabled to edit playlist"}));
  EXPECT_EQ(app.dialogs()->openCount(), 0) << "no form";

  // The demo is refused only after the question has been confirmed, and before a request is made.
  deleteAndWait(QStringLiteral("0"));
  EXPECT_EQ(toasts.last(), QStringLiteral("You can't delete demo playlist."));
  EXPECT_TRUE(backend.requestsTo(QStringLiteral(".*playlists/delete")).isEmpty());
  EXPECT_EQ(ids(app.playLists()), (QStringList{"0", "5", "6"}));

  screen.goToEdit(QStringLiteral("5"));
  EXPECT_EQ(lastProperties.value(QStringLiteral("title")).toString(), QStringLiteral("Edit Playlist"));
}

TEST_F(PlaylistScreenControllerTest, AFailedDeleteLeavesTheListAndSaysSo) {
  struct Case {
    const char* name;
    std::function<void(testutil::BackendTestServer&)> fault;
  };
  // Four ways for a deletion to fail: an HTTP error, a refusal, a status of the wrong type and an
  // unreadable body. The text "true" is not accepted in place of the boolean.
  const Case cases[] = {
      {"server error", [](auto& b) { b.failWith(500, QStringLiteral(".*playlists/delete"), 1); }},
      {"status false", [](auto& b) { b.setDeleteStatus(false); }},
      {"status text", [](auto& b) { b.setDeleteStatus(QStringLiteral("true")); }},
      {"garbage", [](auto& b) { b.answerGarbage(QStringLiteral(".*playlists/delete"), 1); }},
  };
  givePlaylists(QStringLiteral("5"));
  for (const Case& c : cases) {
    c.fault(backend);
    deleteAndWait(QStringLiteral("6"));
    EXPECT_EQ(toasts.last(), QStringLiteral("Failed to delete  playlist")) << c.name;
    EXPECT_EQ(ids(app.playLists()), (QStringList{"0", "5", "6"})) << c.name;
    EXPECT_EQ(app.dialogs()->openCount(), 0) << c.name << ": the progress indicator is closed";
    // Both resets are needed so that the next case meets its own fault alone, and so that the
    // deletion after the loop can succeed.
    backend.clearFaults();
    backend.setDeleteStatus(true);
  }
  // Playlist 6 is protected, which blocks editing but not deletion.
  deleteAndWait(QStringLiteral("6"));
  EXPECT_EQ(toasts.last(), QStringLiteral("Success to delete playlist"));
  EXPECT_EQ(ids(app.playLists()), (QStringList{"0", "5"}));
  // Two playlists and the add tile.
  EXPECT_EQ(screen.tiles()->rowCount(), 3);
}

TEST_F(PlaylistScreenControllerTest, DeletingThePlaylistInUseFallsBackAndTheLastLeadsToTheSplash) {
  givePlaylists(QStringLiteral("5"));
  // In the list 0, 5, 6 the entry before 5 is the demo, which becomes the selected one.
  deleteAndWait(QStringLiteral("5"));
  // The one before it takes over.
  ASSERT_TRUE(testutil::waitUntil([&] { return app.selectedPlaylistId() == QStringLiteral("0"); }));
  EXPECT_EQ(ids(app.playLists()), (QStringList{"0", "6"}));

  // The navigator is put on the home screen first, so that the splash screen can only appear
  // through the deletion.
  app.navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  // Replaces the list with a single entry, leaving no neighbour to fall back on.
  app.playListBloc()->updatePlayLists({playlist(QStringLiteral("8"), QStringLiteral("Only"), QStringLiteral("x"))});
  app.playListBloc()->selectPlayList(QStringLiteral("8"), true);
  ASSERT_TRUE(testutil::waitUntil([&] { return app.selectedPlaylistId() == QStringLiteral("8"); }));
  deleteAndWait(QStringLiteral("8"));
  EXPECT_TRUE(app.playLists().isEmpty());
  ASSERT_TRUE(
      testutil::waitUntil([&] { return app.navigator()->currentPage() == QStringLiteral("splash/SplashScreen"); }));
}

// The add and edit form: each rule of the fields, then the backend's answers.
TEST_F(PlaylistScreenControllerTest, TheFormChecksItsFieldsBeforeAskingTheBackend) {
  givePlaylists(QStringLiteral("5"));
  struct Case {
    QString name;
    QString url;
    bool nameValid;
    bool urlValid;
    QString message;
  };
  // An invalid name is only flagged, while an invalid address also gives a message; with both
  // empty the address message is the one shown. Blanks count as empty. The form is stricter than
  // the repository: it refuses "server:8080", whereas the repository would add a scheme to such an
  // address.
  const Case cases[] = {
      {QString(), QStringLiteral("http://panel.example:8080/get.php"), false, true, QString()},
      {QStringLiteral("  "), QStringLiteral("http://a"), false, true, QString()},
      {QStringLiteral("Mine"), QString(), true, false, QStringLiteral("Please enter m3u")},
      {QStringLiteral("Mine"), QStringLiteral("   "), true, false, QStringLiteral("Please enter m3u")},
      {QStringLiteral("Mine"), QStringLiteral("server:8080"), true, false, QStringLiteral("Invalid URL")},
      {QStringLiteral("Mine"), QStringLiteral("just words"), true, false, QStringLiteral("Invalid URL")},
      {QString(), QString(), false, false, QStringLiteral("Please enter m3u")},
  };
  for (const Case& c : cases) {
    // A new form for each case, so that no error state carries over.
    EditPlaylistController form;
    form.setApp(&app);
    form.setName(c.name);
    form.setUrl(c.url);
    toasts.clear();
    testutil::await(form.save());
    EXPECT_EQ(form.nameValid(), c.nameValid) << c.name.toStdString() << "|" << c.url.toStdString();
    EXPECT_EQ(form.urlValid(), c.urlValid) << c.url.toStdString();
    EXPECT_EQ(form.errorMessage(), c.message) << c.url.toStdString();
    // The message is shown twice, in the form and as a toast. A wrong name alone produces no
    // toast.
    EXPECT_EQ(toasts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
  // The count covers the whole test, so the selection made by givePlaylists() must not reach the
  // backend either.
  EXPECT_EQ(backend.requestCount(), 0) << "nothing is sent while a field is invalid";

  // Editing fills the fields from the playlist.
  EditPlaylistController edit;
  edit.setApp(&app);
  // Setting the id looks the playlist up in the root and copies its name and address into the
  // fields.
  edit.setPlaylistId(QStringLiteral("5"));
  EXPECT_EQ(edit.name(), QStringLiteral("Home"));
  EXPECT_EQ(edit.url(), closed + "/a.m3u");
}

TEST_F(PlaylistScreenControllerTest, AddingAndEditingTellTheOutcomeAndKeepTheListOnFailure) {
  givePlaylists(QStringLiteral("5"));
  // Relies on the dialog being opened before goToEdit() returns, since lastDialog is read right
  // after it. An empty id opens the add form.
  const auto openForm = [&](const QString& id) {
    screen.goToEdit(id);
    return lastDialog;
  };

  // A failed add: the dialog stays, the list is as it was.
  backend.failWith(500, QStringLiteral(".*/playlists"), 1);
  EditPlaylistController add;
  add.setApp(&app);
  // The form needs the dialog's id to close it after a successful save.
  add.setDialogId(openForm(QString()));
  add.setName(QStringLiteral(" New "));
  add.setUrl(QStringLiteral("http://panel.example/get.php?username=a&password=b "));
  testutil::await(add.save());
  EXPECT_EQ(toasts.last(), QStringLiteral("Failed to add  playlist"));
  // The dialog stays open after the failure, so the user can try again without typing everything
  // anew.
  EXPECT_TRUE(app.dialogs()->isOpen(add.dialogId()));
  EXPECT_EQ(ids(app.playLists()), (QStringList{"0", "5", "6"}));

  // Sent trimmed; added; with a playlist of the user's own in use the dialog only closes.
  testutil::await(add.save());
  EXPECT_EQ(toasts.last(), QStringLiteral("Success to add playlist"));
  // The last payload is taken, as the form has been sent twice.
  const QJsonObject sent = backend.payloadsTo(QStringLiteral("/playlists")).last();
  EXPECT_EQ(sent.value(QStringLiteral("playlist_name")).toString(), QStringLiteral("New"));
  EXPECT_EQ(sent.value(QStringLiteral("playlist_url")).toString(),
            QStringLiteral("http://panel.example/get.php?username=a&password=b"));
  // The three given playlists and the new one; the failed attempt added nothing.
  EXPECT_EQ(app.playLists().size(), 4);
  EXPECT_FALSE(app.dialogs()->isOpen(add.dialogId()));
  EXPECT_TRUE(app.navigator()->pages().isEmpty());

  // Edited.
  EditPlaylistController edit;
  edit.setApp(&app);
  edit.setDialogId(openForm(QStringLiteral("5")));
  edit.setPlaylistId(QStringLiteral("5"));
  // Comes after setPlaylistId(), which fills the name from the playlist and would overwrite an
  // earlier value.
  edit.setName(QStringLiteral("Renamed"));
  testutil::await(edit.save());
  EXPECT_EQ(toasts.last(), QStringLiteral("Success to edit playlist"));
  // The edited playlist keeps its position: index 1, after the demo.
  EXPECT_EQ(app.playLists()[1]->title, QStringLiteral("Renamed"));
  // The id in the payload is what makes the request an edit of playlist 5.
  EXPECT_EQ(backend.payloadsTo(QStringLiteral("/playlists")).last().value(QStringLiteral("playlist_id")).toString(),
            QStringLiteral("5"));
}

TEST_F(PlaylistScreenControllerTest, AddingWhileTheDemoIsInUseStartsAgainAtTheSplash) {
  // The demo is selected, which is the one difference in state from the previous test that turns a
  // plain close into a restart.
  givePlaylists(QStringLiteral("0"));
  app.navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  EditPlaylistController add;
  add.setApp(&app);
  add.setName(QStringLiteral("Mine"));
  add.setUrl(QStringLiteral("http://panel.example/list.m3u"));
  testutil::await(add.save());
  EXPECT_EQ(toasts.last(), QStringLiteral("Success to add playlist"));
  // The whole page stack is replaced, so there is no home screen left to go back to.
  EXPECT_EQ(app.navigator()->pages(), QStringList{QStringLiteral("splash/SplashScreen")});
}

TEST_F(PlaylistScreenControllerTest, CopyPutsTheValueOnTheClipboard) {
  givePlaylists(QStringLiteral("5"));
  QClipboard* clipboard = QGuiApplication::clipboard();
  ASSERT_NE(clipboard, nullptr);
  // A known starting text shows that the copy really changes the clipboard, whatever it held
  // before the test.
  clipboard->setText(QStringLiteral("before"));
  screen.copy(screen.macAddress(), QStringLiteral("Copied MAC address"));
  EXPECT_EQ(clipboard->text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
  EXPECT_EQ(toasts, QStringList{QStringLiteral("Copied MAC address")});
  screen.copy(QString(), QStringLiteral("Copied Device Key"));
  EXPECT_EQ(clipboard->text(), QStringLiteral("00:1A:2B:3C:4D:5E")) << "an empty value is not copied";
  EXPECT_EQ(toasts.size(), 1);
  screen.copy(screen.deviceKey(), QString());
  EXPECT_EQ(clipboard->text(), QStringLiteral("884213"));
  EXPECT_EQ(toasts.size(), 1) << "no toast without a text";

  // The address is built from the host and port of the configured API, so it follows the port that
  // the test backend was given.
  EXPECT_EQ(PlaylistScreenController::websiteUrl().toString(),
            QStringLiteral("http://127.0.0.1:%1/manage/playlists/").arg(backend.port()));
}
