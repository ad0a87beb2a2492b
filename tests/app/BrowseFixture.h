/*
 * Builds a MyApp on a fresh AppEnv and points it at a local panel server. A test fills the panel
 * with setList, using the JSON builders, then calls load to have the content bloc fetch it.
 * Dialogs and toasts the app asks for are recorded in members, so a test can inspect them and
 * answer the latest dialog without any QML on screen.
 */
#pragma once

// The real root (its state holders, the services the program wires) with a catalogue loaded from a test
// panel whose lists each test writes: the screens of the home body read it from there.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include "AppTestEnv.h"
#include "support/TestServers.h"
#include "views/shell/MyApp.h"

namespace apptest {

class BrowseFixture : public ::testing::Test {
 protected:
  static QJsonObject category(const QString& id, const QString& name) {
    return {
        {QStringLiteral("category_id"), id}, {QStringLiteral("category_name"), name}, {QStringLiteral("parent_id"), 0}};
  }
  // The rating is a QJsonValue so that a test can also send a string or null. Items made with the
  // default date all share it, so a test about order by date must pass its own.
  static QJsonObject movie(int id, const QString& name, const QString& category, const QJsonValue& rating = 5,
                           const QString& added = QStringLiteral("1700000000")) {
    return {{QStringLiteral("stream_id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("stream_type"), QStringLiteral("movie")},
            {QStringLiteral("stream_icon"), QStringLiteral("http://127.0.0.1:1/m%1.jpg").arg(id)},
            {QStringLiteral("rating"), rating},
            {QStringLiteral("added"), added},
            {QStringLiteral("category_id"), category},
            {QStringLiteral("container_extension"), QStringLiteral("mp4")}};
  }
  // Differs from movie in its keys: series_id, cover and last_modified stand in place of
  // stream_id, stream_icon and added.
  static QJsonObject series(int id, const QString& name, const QString& category, const QJsonValue& rating = 5,
                            const QString& modified = QStringLiteral("1700000000")) {
    return {{QStringLiteral("series_id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("cover"), QStringLiteral("http://127.0.0.1:1/s%1.jpg").arg(id)},
            {QStringLiteral("rating"), rating},
            {QStringLiteral("last_modified"), modified},
            {QStringLiteral("category_id"), category}};
  }
  static QJsonObject channel(int id, const QString& name, const QString& category) {
    return {{QStringLiteral("stream_id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("stream_type"), QStringLiteral("live")},
            {QStringLiteral("stream_icon"), QString()},
            {QStringLiteral("category_id"), category},
            {QStringLiteral("tv_archive"), 0}};
  }

  // The order matters: the core store must be open before the data storage, and both before MyApp
  // is made. A failed ASSERT here skips the test body, but TearDown still runs, possibly with a
  // null app, which reset accepts.
  void SetUp() override {
    ASSERT_TRUE(env.ready());
    // AppEnv saved the globals when it was constructed, so its destructor undoes these two changes
    // after the test.
    globals().playerApiUrl = panel.playerApiUrl();
    globals().isM3u = false;
    ASSERT_TRUE(testutil::await(env.storage().initDataStroage(QStringLiteral("7"))));
    app = std::make_unique<MyApp>(env.services());
    ASSERT_NE(app->contentBloc(), nullptr);
    // With app as the context object, the connection ends when app is destroyed, before the
    // members it writes to are gone.
    QObject::connect(app->dialogs(), &DialogHost::opened, app.get(),
                     [this](int id, const QUrl& source, const QVariantMap& properties) {
                       lastDialogId = id;
                       lastDialogSource = source;
                       lastDialogProperties = properties;
                     });
    // The slot takes only the first of the signal's three arguments; Qt drops the padding and
    // width.
    QObject::connect(app->dialogs(), &DialogHost::toastRequested, app.get(),
                     [this](const QString& text) { toasts.append(text); });
  }
  // The app goes first, while the services it was given and the panel still exist.
  void TearDown() override { app.reset(); }

  void setList(const char* action, const QJsonArray& list) {
    panel.setList(QString::fromLatin1(action), QJsonDocument(list).toJson(QJsonDocument::Compact));
  }

  // Loads (again) whatever the panel's lists hold now and waits until it is published.
  void load() {
    ContentBloc* bloc = app->contentBloc();
    bloc->loadContents();
    // A timeout fails the test but returns only from load, so the calling test body carries on
    // unless it checks for fatal failures.
    ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == ContentProcessStatus::LOADED; }));
  }

  // Answers the dialog opened last the way the user would.
  void answerLastDialog(DialogHost::Result result) { app->dialogs()->finish(lastDialogId, result); }

  // Members are destroyed in reverse order, so env must stay declared before app: app uses its
  // services.
  AppEnv env;
  testutil::PanelTestServer panel;
  std::unique_ptr<MyApp> app;
  // DialogHost numbers dialogs from 1, so 0 matches none and answering before any dialog has
  // opened does nothing.
  int lastDialogId = 0;
  QUrl lastDialogSource;
  QVariantMap lastDialogProperties;
  QStringList toasts;
};

}  // namespace apptest
