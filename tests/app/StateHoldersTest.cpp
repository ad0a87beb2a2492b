// The application state holders: what they publish, in which order, and what they store.
#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "AppTestEnv.h"
#include "blocs/localization/LocalizationBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/user/UserBloc.h"

namespace {

// Drives the holders for playlists, language and user expiry, and records what they publish
// through stateChanged. A selector and a code store set by the cases take the place of real
// selection and storage, so a case decides how long selection lasts and sees which code would be
// saved. List updates and language changes are published before the call returns, while a slow
// selection and the expiry need the event loop, so those cases poll with waitUntil. Every call
// here builds a new record, so equal lists can be equal only by content.
PlayListPtr playlist(const QString& id, const QString& title) {
  auto p = std::make_shared<PlayListModel>();
  p->id = id;
  p->url = QStringLiteral("http://127.0.0.1:1/") + id;
  p->title = title;
  p->isDemo = id == QStringLiteral("0");
  return p;
}

}  // namespace

TEST(PlayListBlocTest, EqualListsArePublishedOnce) {
  PlayListBloc bloc;
  QSignalSpy published(&bloc, &PlayListBloc::stateChanged);
  bloc.updatePlayLists({playlist("1", "A"), playlist("2", "B")});
  // New records with the same contents make an equal state.
  bloc.updatePlayLists({playlist("1", "A"), playlist("2", "B")});
  EXPECT_EQ(published.size(), 1);
  EXPECT_EQ(bloc.state().status(), PlayListProcessStatus::UPDATED);
  ASSERT_TRUE(bloc.state().playlists().has_value());
  EXPECT_EQ(bloc.state().playlists()->size(), 2);

  // Only one title differs; the ids and the count stay the same, so comparing those alone would
  // miss the change.
  bloc.updatePlayLists({playlist("1", "A"), playlist("2", "B renamed")});
  EXPECT_EQ(published.size(), 2);
}

TEST(PlayListBlocTest, SelectionRunsFirstUnlessAlreadyDone) {
  PlayListBloc bloc;
  bloc.updatePlayLists({playlist("1", "A"), playlist("2", "B")});
  QStringList selected;
  // The id is taken by value because it is used after the suspension, when a reference to the
  // caller's string could dangle.
  bloc.setSelector([&selected](QString id) -> QCoro::Task<> {
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    selected.append(id);
  });

  // An identifier that is not in the list is still published once selection (which falls back to
  // another playlist) has finished.
  bloc.selectPlayList(QStringLiteral("missing"), false);
  EXPECT_EQ(bloc.state().status(), PlayListProcessStatus::UPDATED) << "nothing is published before selection ends";
  // A later event is not held back by the running selection.
  bloc.updatePlayLists({playlist("1", "A")});
  // The count falls from 2 to 1 while the selector is still in its 100 ms sleep.
  EXPECT_EQ(bloc.state().playlistCount(), 1);
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc.state().status() == PlayListProcessStatus::SELECTED; }));
  EXPECT_EQ(selected, QStringList{QStringLiteral("missing")});
  EXPECT_EQ(bloc.selectedPlaylistId(), QStringLiteral("missing"));

  // Already selected by the sender: published at once, no second selection.
  bloc.selectPlayList(QStringLiteral("1"), true);
  EXPECT_EQ(bloc.selectedPlaylistId(), QStringLiteral("1"));
  // The count stays at 1, which shows that the selector was not run again.
  EXPECT_EQ(selected.size(), 1);
}

TEST(PlayListBlocTest, TheSelectionAskedForLastIsPublishedLast) {
  PlayListBloc bloc;
  bloc.updatePlayLists({playlist("1", "A"), playlist("2", "B")});
  QStringList finished;
  // Selecting 1 takes a while; selecting 2 finishes at once, before 1 does.
  bloc.setSelector([&finished](QString id) -> QCoro::Task<> {
    if (id == QStringLiteral("1")) co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    finished.append(id);
  });
  QStringList published;
  QObject::connect(&bloc, &PlayListBloc::stateChanged, &bloc, [&] { published.append(bloc.selectedPlaylistId()); });
  bloc.selectPlayList(QStringLiteral("1"), false);
  bloc.selectPlayList(QStringLiteral("2"), false);
  // Waits for both selectors to end. Stopping once 2 was selected could finish the case before 1
  // wakes, and a late publication by 1 would go unseen.
  ASSERT_TRUE(testutil::waitUntil([&] { return finished.size() == 2; }));
  EXPECT_EQ(finished, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
  EXPECT_EQ(bloc.selectedPlaylistId(), QStringLiteral("2"));
  EXPECT_EQ(published, QStringList{QStringLiteral("2")}) << "the overtaken selection publishes nothing";
}

TEST(LocalizationBlocTest, SelectLanguageLowerCasesStoresAndPublishesInOrder) {
  LocalizationBloc bloc;
  QStringList stored;
  bloc.setCodeStore([&stored](const QString& code) {
    stored.append(code);
    return true;
  });
  QList<LocalizationState> states;
  // Keeps a copy of each state as it is published; reading the holder afterwards would show only
  // the last one.
  QObject::connect(&bloc, &LocalizationBloc::stateChanged, [&] { states.append(bloc.state()); });

  bloc.selectLanguage(QStringLiteral("pt_BR"));
  ASSERT_EQ(states.size(), 2);
  EXPECT_EQ(states[0].status(), LocalizationProcessStatus::SELECT);
  EXPECT_EQ(states[0].selectedCode(), QString()) << "the code is unchanged while selecting";
  EXPECT_EQ(states[1].status(), LocalizationProcessStatus::SELECTED);
  EXPECT_EQ(states[1].selectedCode(), QStringLiteral("pt_br"));
  // The store receives the lower-cased code, the same form that is published, and receives it
  // once.
  EXPECT_EQ(stored, QStringList{QStringLiteral("pt_br")});
}

TEST(UserBlocTest, ExpiryIsPublishedAfterAnUpdateStatus) {
  UserBloc bloc;
  QList<UserState> states;
  QElapsedTimer clock;
  // Stays at -1 until the second state is seen, so the final lower bound also fails if that state
  // never came.
  qint64 updatedAfter = -1;
  QObject::connect(&bloc, &UserBloc::stateChanged, [&] {
    states.append(bloc.state());
    if (bloc.state().status() == UserProcessStatus::EXPIRE_UPDATED) updatedAfter = clock.elapsed();
  });
  // Must start before the update, because the handler may read the clock as soon as the call
  // publishes.
  clock.start();
  bloc.updateExpired(QStringLiteral("1767225600"));
  ASSERT_EQ(states.size(), 1);
  EXPECT_EQ(states[0].status(), UserProcessStatus::EXPIRE_UPDATE);
  // The first state still carries the old, empty expiry; the new value arrives only with the
  // second.
  EXPECT_EQ(states[0].expireAt(), QString());
  ASSERT_TRUE(testutil::waitUntil([&] { return states.size() == 2; }));
  EXPECT_EQ(states[1].status(), UserProcessStatus::EXPIRE_UPDATED);
  EXPECT_EQ(bloc.expireAt(), QStringLiteral("1767225600"));
  // Only a lower bound is checked, so a slow machine cannot fail the case, but publishing both
  // states back to back would.
  EXPECT_GE(updatedAfter, 45);
}
