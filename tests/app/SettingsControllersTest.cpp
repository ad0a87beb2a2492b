// The settings page and its panels without a window: key orders, what each entry opens, what each
// panel stores (and what it must leave alone), the PIN change against a backend that accepts,
// refuses or cannot be reached, and hidden categories reaching the catalogue state at once.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <functional>

#include "AppTestEnv.h"
#include "blocs/localization/AppLocalizations.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/PlayerRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/UtilRepository.h"
#include "support/TestServers.h"
#include "views/setting/ColorWheel.h"
#include "views/setting/LockCategoryListController.h"
#include "views/setting/SettingChoiceController.h"
#include "views/setting/SettingClearHistoryController.h"
#include "views/setting/SettingLockController.h"
#include "views/setting/SettingScreenController.h"
#include "views/setting/SettingSubtitleController.h"

using testutil::BackendTestServer;
using testutil::TestServer;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    // Opened dialogs are remembered with what they were given.
    QObject::connect(m_app.dialogs(), &DialogHost::opened, &m_app,
                     [this](int id, const QUrl& source, const QVariantMap& properties) {
                       m_opened.append({id, source, properties});
                     });
    QObject::connect(m_app.dialogs(), &DialogHost::toastRequested, &m_app,
                     [this](const QString& text, qreal, qreal width) {
                       m_toasts.append(text);
                       m_toastWidths.append(width);
                     });
  }

  StorageRepository& storage() { return m_env.storage(); }
  QString core(const char* key) { return storage().getCoreData(QString::fromLatin1(key)); }

  // A dialog standing for the panel's own, so that OK and CANCEL have something to end.
  template <class Panel>
  int attach(Panel& panel) {
    const int id = m_app.dialogs()->open(QStringLiteral("AlertDialog"), {});
    panel.setHost(m_app.dialogs());
    panel.setDialogId(id);
    panel.setApp(&m_app);
    return id;
  }

  struct Opened {
    int id;
    QUrl source;
    QVariantMap properties;
  };

  apptest::AppEnv m_env;
  MyApp m_app{m_env.services()};
  QList<Opened> m_opened;
  QStringList m_toasts;
  QList<qreal> m_toastWidths;
};

}  // namespace

// ---- Settings page ----------------------------------------------------------------------------

TEST(SettingScreenKeys, ArrowsAndTabFollowTheFixedOrders) {
  struct Row {
    int from;
    int key;
    bool mirrored;
    int expected;
  };
  const Row rows[] = {
      {6, Qt::Key_Down, false, 7},    // bottom of the left column to the top of the right one
      {7, Qt::Key_Up, false, 6},      //
      {11, Qt::Key_Down, false, -1},  // end of the vertical order
      {0, Qt::Key_Up, false, -1},     //
      {3, Qt::Key_Right, false, 9},   // across the columns
      {9, Qt::Key_Left, false, 3},    //
      {9, Qt::Key_Right, false, 4},   // and down a row
      {6, Qt::Key_Right, false, 7},   // the order's last step
      {7, Qt::Key_Right, false, 2},   // 7 is taken at its first place in the order
      {7, Qt::Key_Left, false, 1},    //
      {1, Qt::Key_Left, false, -1},   // start of the horizontal order
      {0, Qt::Key_Right, false, -1},  // entry 0 is not in the horizontal order
      {0, Qt::Key_Left, false, -1},   //
      {4, Qt::Key_Tab, false, 5},     //
      {11, Qt::Key_Tab, false, -1},   // never past 11
      {3, Qt::Key_Left, true, 9},     // right to left: the columns are drawn the other way round
      {9, Qt::Key_Right, true, 3},    //
      {3, Qt::Key_Down, true, 4},     // vertical moves do not mirror
      {-1, Qt::Key_Down, false, -1},  // nothing in focus: no order applies
      {5, Qt::Key_Escape, false, -1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SettingScreenController::nextEntry(row.from, row.key, row.mirrored), row.expected)
        << "from " << row.from << " key " << row.key << " mirrored " << row.mirrored;
  }
}

TEST_F(SettingsTest, KeysMoveTheFocusAndEnterOpensTheEntry) {
  SettingScreenController page;
  page.setApp(&m_app);
  QSignalSpy focus(&page, &SettingScreenController::focusRequested);
  EXPECT_EQ(page.focusedEntry(), -1);

  // With nothing in focus the first arrow only focuses entry 0, 50 ms later.
  EXPECT_TRUE(page.handleKey(Qt::Key_Right));
  EXPECT_EQ(page.focusedEntry(), 0);
  EXPECT_TRUE(focus.isEmpty()) << "the handle takes the focus after the delay";
  ASSERT_TRUE(focus.wait(1000));
  EXPECT_EQ(focus.takeFirst().at(0).toInt(), 0);
  // At the end of an order the entry in focus is focused again.
  EXPECT_TRUE(page.handleKey(Qt::Key_Up));
  EXPECT_EQ(page.focusedEntry(), 0);
  EXPECT_TRUE(page.focusPending());

  for (int i = 0; i < 3; ++i) page.handleKey(Qt::Key_Down);
  page.handleKey(Qt::Key_Right);
  EXPECT_EQ(page.focusedEntry(), SettingScreenController::Subtitles);
  EXPECT_FALSE(page.handleKey(Qt::Key_Escape)) << "Escape belongs to the home screen";
  EXPECT_FALSE(page.handleKey(Qt::Key_Space));

  EXPECT_TRUE(page.handleKey(Qt::Key_Return));
  ASSERT_EQ(m_opened.size(), 1);
  EXPECT_TRUE(m_opened[0].properties.value("contentSource").toUrl().path().endsWith("SettingSubtitleWidget.qml"));

  // The mouse leaving the entry in focus leaves none in focus; Enter then opens nothing.
  page.entryHovered(SettingScreenController::Subtitles, false);
  EXPECT_EQ(page.focusedEntry(), -1);
  EXPECT_FALSE(page.handleKey(Qt::Key_Return));
  page.entryHovered(SettingScreenController::HideMovies, true);
  EXPECT_EQ(page.focusedEntry(), SettingScreenController::HideMovies);
}

TEST_F(SettingsTest, EachEntryOpensItsPanelWithItsTitleAndSize) {
  struct Row {
    int entry;
    const char* content;
    QString title;
    qreal height;
    qreal width;
    QString contentsType;
  };
  const auto t = [](const char* key) { return AppLocalizations::text(QString::fromLatin1(key)); };
  const Row rows[] = {
      {0, "SettingLockWidget.qml", t("parent_control"), 500, 500, {}},
      {1, "SettingLiveWidget.qml", t("live_sort"), 370, 600, {}},
      {2, "LockCategoryListWidget.qml", t("hide_live_category"), 530, 600, "channel"},
      {3, "LockCategoryListWidget.qml", t("hide_movie_category"), 530, 600, "movie"},
      {4, "LockCategoryListWidget.qml", t("hide_series_category"), 530, 600, "series"},
      {5, "SettingClearHistoryWidget.qml", t("clear_history"), 370, 600, {}},
      {6, "SettingAutomaticWidget.qml", t("automatic"), 400, 550, {}},
      {7, "SettingLanguageWidget.qml", t("change_language"), 600, 600, {}},
      {8, "SettingLiveStreamWidget.qml", t("live_stream_format"), 370, 600, {}},
      {9, "SettingSubtitleWidget.qml", t("subtitle_settings"), 600, 500, {}},
      {10, "SettingTimeWidget.qml", t("time_format"), 330, 450, {}},
  };
  SettingScreenController page;
  page.setApp(&m_app);
  for (const Row& row : rows) {
    m_opened.clear();
    page.open(row.entry);
    ASSERT_EQ(m_opened.size(), 1) << row.entry;
    const QVariantMap& p = m_opened[0].properties;
    const QUrl content = p.value("contentSource").toUrl();
    EXPECT_TRUE(content.path().endsWith(QString::fromLatin1(row.content))) << row.entry;
    // The panel's QML is part of the module.
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + content.path())) << content.toString().toStdString();
    EXPECT_EQ(p.value("title").toString(), row.title) << row.entry;
    EXPECT_EQ(p.value("boxHeight").toReal(), row.height) << row.entry;
    EXPECT_EQ(p.value("boxWidth").toReal(), row.width) << row.entry;
    EXPECT_EQ(p.value("contentProperties").toMap().value("contentsType").toString(), row.contentsType);
    // Every title but the parental one in the medium headline.
    EXPECT_EQ(p.contains("titleStyle"), row.entry != 0) << row.entry;
  }
}

TEST_F(SettingsTest, TheUpdateEntryShowsTheOfferAndRunsTheUpdate) {
  auto& g = globals();
  SettingScreenController page;
  page.setApp(&m_app);
  g.updateAvailable = false;
  EXPECT_EQ(page.entries().at(11).toMap().value("icon").toString(), QStringLiteral("update.png"));
  g.updateAvailable = true;
  EXPECT_EQ(page.entries().at(11).toMap().value("icon").toString(), QStringLiteral("update_with_noti.png"));
  EXPECT_TRUE(page.entries().at(11).toMap().value("keepsColours").toBool());
  EXPECT_FALSE(page.entries().at(10).toMap().value("keepsColours").toBool());

  // Already the newest version: the update flow says so and opens no panel.
  g.appVersion = g.latestVersion = QStringLiteral("1.4.0");
  page.open(SettingScreenController::UpdateNow);
  EXPECT_TRUE(m_opened.isEmpty());
  ASSERT_EQ(m_toasts.size(), 1);
  EXPECT_EQ(m_toasts[0], AppLocalizations::text(QStringLiteral("current_is_latest_version")));
}

// ---- Choice panels ----------------------------------------------------------------------------

TEST_F(SettingsTest, ChoicePanelsStartFromTheStoredValue) {
  struct Row {
    SettingChoiceController::Kind kind;
    const char* key;
    QString stored;  // empty: nothing stored
    QString choice;
    int selection;
  };
  const int brazil = int(AppLocalizations::languageChoices().indexOf(QStringLiteral("pt_BR")));
  ASSERT_GE(brazil, 0);
  const Row rows[] = {
      {SettingChoiceController::TimeFormat, "time-format", "24-hour", "24-hour", 1},
      {SettingChoiceController::TimeFormat, "time-format", {}, "12-hour", 0},
      {SettingChoiceController::TimeFormat, "time-format", "junk", "12-hour", 0},
      {SettingChoiceController::Automatic, "content-update-period", "2", "2", 2},
      {SettingChoiceController::Automatic, "content-update-period", {}, "1", 1},
      {SettingChoiceController::LiveSort, "sort-channel-type", "z-a", "z-a", 0},
      {SettingChoiceController::LiveSort, "sort-channel-type", {}, "default", 0},
      {SettingChoiceController::StreamFormat, "stream-format", "2", "2", 0},
      {SettingChoiceController::StreamFormat, "stream-format", {}, "0", 0},
      {SettingChoiceController::Language, "language-code", "pt_br", "pt_BR", brazil},
      {SettingChoiceController::Language, "language-code", {}, {}, -1},
  };
  for (const Row& row : rows) {
    storage().saveCoreData(QString::fromLatin1(row.key), row.stored);
    SettingChoiceController panel;
    panel.setKind(row.kind);
    panel.setApp(&m_app);
    EXPECT_EQ(panel.currentChoice(), row.choice) << row.key << " " << row.stored.toStdString();
    EXPECT_EQ(panel.selection(), row.selection) << row.key << " " << row.stored.toStdString();
  }
  // Brasil lies below the first rows: the list opens scrolled to three places above it.
  storage().saveCoreData(QStringLiteral("language-code"), QStringLiteral("pt_br"));
  SettingChoiceController language;
  language.setKind(SettingChoiceController::Language);
  language.setApp(&m_app);
  EXPECT_EQ(language.initialTopPosition(), brazil > 5 ? brazil - 3 : 0);
}

TEST_F(SettingsTest, ChoicePanelKeysAndOkStoreTheChoice) {
  struct Row {
    SettingChoiceController::Kind kind;
    const char* key;
    QList<int> keys;
    QString stored;
  };
  const int down = Qt::Key_Down, up = Qt::Key_Up, enter = Qt::Key_Return, space = Qt::Key_Space;
  const Row rows[] = {
      // 24-hour stored: Up, Enter, OK gives 12-hour.
      {SettingChoiceController::TimeFormat, "time-format", {up, enter}, "12-hour"},
      // Down past the last row selects OK, and Space presses it.
      {SettingChoiceController::TimeFormat, "time-format", {down, down, down, space}, "24-hour"},
      {SettingChoiceController::Automatic, "content-update-period", {up, up, up, enter}, "0"},
      // The sort's rows stand at positions 3..5: Enter above them changes nothing.
      {SettingChoiceController::LiveSort, "sort-channel-type", {enter, down, enter}, "default"},
      {SettingChoiceController::LiveSort, "sort-channel-type", {down, down, down, down, enter}, "a-z"},
      {SettingChoiceController::LiveSort,
       "sort-channel-type",
       {down, down, down, down, down, enter, down, down, enter},
       "z-a"},
      // The stream format's rows stand at 0..2: below them Enter changes nothing.
      {SettingChoiceController::StreamFormat, "stream-format", {down, down, enter, down, enter}, "2"},
      {SettingChoiceController::StreamFormat, "stream-format", {down, enter, down, down, down, enter}, "1"},
  };
  for (const Row& row : rows) {
    storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
    storage().saveCoreData(QStringLiteral("content-update-period"), QString());
    storage().saveCoreData(QStringLiteral("sort-channel-type"), QString());
    storage().saveCoreData(QStringLiteral("stream-format"), QString());
    SettingChoiceController panel;
    panel.setKind(row.kind);
    const int dialog = attach(panel);
    for (int key : row.keys) EXPECT_TRUE(panel.handleKey(key));
    EXPECT_FALSE(panel.handleKey(Qt::Key_Escape)) << "Escape is the dialog's";
    panel.ok();
    EXPECT_EQ(core(row.key), row.stored) << row.key;
    EXPECT_FALSE(m_app.dialogs()->isOpen(dialog)) << "OK closes the dialog";
  }
}

TEST_F(SettingsTest, SavingTheLiveSortLeavesTheCatchUpMarkAlone) {
  storage().saveCoreData(QStringLiteral("sort-channel-type"), QStringLiteral("a-z"));
  globals().showArchiveIcon = true;
  SettingChoiceController panel;
  panel.setKind(SettingChoiceController::LiveSort);
  attach(panel);
  panel.ok();  // the sort unchanged, saved again
  EXPECT_EQ(core("sort-channel-type"), QStringLiteral("a-z"));
  EXPECT_EQ(storage().getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")), QStringLiteral("1"));
  EXPECT_TRUE(globals().showArchiveIcon);
}

// A keyboard user confirms or cancels every panel: Down past the last row (or Tab) selects OK, Left
// and Right move between OK and CANCEL, Enter presses the one selected.
TEST_F(SettingsTest, KeysReachOkAndCancel) {
  storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  struct Row {
    const char* what;
    QList<int> keys;
    QString stored;
    bool confirmed;
  };
  const Row rows[] = {
      {"choose, Tab, Enter", {Qt::Key_Up, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return}, "12-hour", true},
      {"choose, down to OK, over to CANCEL",
       {Qt::Key_Up, Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return},
       "24-hour",
       false},
      {"CANCEL and back to OK",
       {Qt::Key_Up, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Enter},
       "12-hour",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
    SettingChoiceController panel;
    panel.setKind(SettingChoiceController::TimeFormat);
    QString ended;
    DialogHost::Actions actions;
    actions.onConfirm = [&] { ended += QStringLiteral("ok"); };
    actions.onDecline = [&] { ended += QStringLiteral("cancel"); };
    const int dialog = m_app.dialogs()->open(QStringLiteral("AlertDialog"), {}, std::move(actions));
    panel.setHost(m_app.dialogs());
    panel.setDialogId(dialog);
    panel.setApp(&m_app);
    for (int key : row.keys) EXPECT_TRUE(panel.handleKey(key));
    EXPECT_FALSE(m_app.dialogs()->isOpen(dialog)) << "the button pressed by keys closed the dialog";
    EXPECT_EQ(core("time-format"), row.stored);
    EXPECT_EQ(ended, row.confirmed ? QStringLiteral("ok") : QStringLiteral("cancel"));
  }
}

TEST_F(SettingsTest, CancelStoresNothing) {
  storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  SettingChoiceController panel;
  panel.setKind(SettingChoiceController::TimeFormat);
  const int dialog = attach(panel);
  panel.choose(0);
  EXPECT_EQ(panel.currentChoice(), QStringLiteral("12-hour"));
  panel.cancel();
  EXPECT_EQ(core("time-format"), QStringLiteral("24-hour"));
  EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
}

TEST_F(SettingsTest, TheLanguagePanelSwitchesTheWholeProgram) {
  storage().saveCoreData(QStringLiteral("language-code"), QString());
  SettingChoiceController panel;
  panel.setKind(SettingChoiceController::Language);
  const int dialog = attach(panel);
  // No language chosen: OK does nothing and the dialog stays.
  panel.ok();
  EXPECT_TRUE(m_app.dialogs()->isOpen(dialog));

  QSignalSpy language(&m_app, &MyApp::languageChanged);
  const int arabic = int(AppLocalizations::languageChoices().indexOf(QStringLiteral("ar")));
  ASSERT_GE(arabic, 0);
  panel.choose(arabic);
  panel.ok();
  EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app.languageCode() == QStringLiteral("ar"); }));
  EXPECT_TRUE(m_app.rightToLeft());
  EXPECT_GE(language.size(), 1);
  EXPECT_EQ(core("language-code"), QStringLiteral("ar"));
  EXPECT_NE(AppLocalizations::text(QStringLiteral("settings")), QStringLiteral("Settings"))
      << "texts read after the change are Arabic";

  // And back, so that the other tests see English.
  SettingChoiceController again;
  again.setKind(SettingChoiceController::Language);
  attach(again);
  again.choose(int(AppLocalizations::languageChoices().indexOf(QStringLiteral("en"))));
  again.ok();
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app.languageCode() == QStringLiteral("en"); }));
}

// ---- Subtitles ----------------------------------------------------------------------------------

TEST_F(SettingsTest, SubtitlePanelStoresItsValuesOnOk) {
  SettingSubtitleController panel;
  const int dialog = attach(panel);
  // Nothing stored: on, 40, white on black at 0xDD.
  EXPECT_TRUE(panel.subtitlesEnabled());
  EXPECT_EQ(panel.size(), 40.0);
  EXPECT_EQ(panel.textColor().rgba(), 0xFFFFFFFFu);
  EXPECT_EQ(panel.backgroundColor().rgba(), 0xDD000000u);

  panel.setSize(100);
  panel.setSubtitlesEnabled(false);
  // The wheel has no opacity: a picked colour keeps the opacity the colour had.
  panel.pickColor(true, QColor::fromRgb(0, 0, 255));
  panel.pickColor(false, QColor::fromRgb(255, 255, 0));
  panel.pickColor(false, QColor());  // outside the wheel: ignored
  panel.ok();
  EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
  EXPECT_EQ(core("subtitle-size"), QStringLiteral("100.0"));
  EXPECT_EQ(core("subtitle-enabled"), QStringLiteral("0"));
  EXPECT_EQ(core("subtitle-background-color"), QString::number(0xDD0000FFu));
  EXPECT_EQ(core("subtitle-color"), QString::number(0xFFFFFF00u));

  // What was stored is what the players read at their next start.
  auto& player = m_env.all().player();
  EXPECT_EQ(player.getSubtitleSize(), 100.0);
  EXPECT_FALSE(player.getSubtitleEnabled());
  EXPECT_EQ(player.getSubtitleColor(true).rgba(), 0xDD0000FFu);

  // A size below the slider's least opens raised to it; the slider moves in steps of 10.
  storage().saveCoreData(QStringLiteral("subtitle-size"), QStringLiteral("12.5"));
  SettingSubtitleController small;
  attach(small);
  EXPECT_EQ(small.size(), 20.0);
  small.setSize(64);
  EXPECT_EQ(small.size(), 60.0);
  small.cancel();
  EXPECT_EQ(core("subtitle-size"), QStringLiteral("12.5"));
}

// The wheel is for the pointer; keys alone reach every row, step the size and the colours, and end
// the panel with OK or CANCEL.
TEST_F(SettingsTest, SubtitlePanelWorksWithKeysAlone) {
  using S = SettingSubtitleController;
  SettingSubtitleController panel;
  const int dialog = attach(panel);
  const QColor translucentBlack = QColor::fromRgba(0xDD000000u);
  ASSERT_EQ(panel.backgroundColor(), translucentBlack);

  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));
  EXPECT_EQ(panel.selection(), S::EnabledRow);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Space));
  EXPECT_FALSE(panel.subtitlesEnabled());
  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));
  EXPECT_EQ(panel.selection(), S::SizeRow);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Right));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Right));
  EXPECT_EQ(panel.size(), 60.0);
  for (int i = 0; i < 10; ++i) panel.handleKey(Qt::Key_Left);
  EXPECT_EQ(panel.size(), S::kMinSize) << "never below the slider's least";
  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Right));
  EXPECT_EQ(panel.textColor().rgba(), 0xFFFFFF00u) << "white steps on to yellow";
  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));
  EXPECT_EQ(panel.selection(), S::BackgroundColorRow);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Left));
  EXPECT_EQ(panel.backgroundColor().rgba(), 0xDD808080u) << "black steps back to grey, its opacity kept";
  EXPECT_TRUE(panel.handleKey(Qt::Key_Right));
  EXPECT_EQ(panel.backgroundColor(), translucentBlack);

  // Right to left the rows are drawn mirrored: Right goes back.
  m_app.localizationBloc()->selectLanguage(QStringLiteral("ar"));
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app.rightToLeft(); }));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Up));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Up));
  EXPECT_EQ(panel.selection(), S::SizeRow);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Left));
  EXPECT_EQ(panel.size(), 30.0);
  m_app.localizationBloc()->selectLanguage(QStringLiteral("en"));
  ASSERT_TRUE(testutil::waitUntil([&] { return !m_app.rightToLeft(); }));

  // Down past the last row selects OK; Right moves to CANCEL and back; Enter presses it.
  for (int i = 0; i < 3; ++i) panel.handleKey(Qt::Key_Down);
  EXPECT_EQ(panel.button(), SettingPanelController::OkButton);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Right));
  EXPECT_EQ(panel.button(), SettingPanelController::CancelButton);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Left));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Return));
  EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
  EXPECT_EQ(core("subtitle-enabled"), QStringLiteral("0"));
  EXPECT_EQ(core("subtitle-size"), QStringLiteral("30.0"));
  EXPECT_EQ(core("subtitle-color"), QString::number(0xFFFFFF00u));

  // A colour off the list steps to its first or last entry.
  EXPECT_EQ(S::steppedColor(QColor::fromRgb(1, 2, 3), true), S::keyColors().first());
  EXPECT_EQ(S::steppedColor(QColor::fromRgb(1, 2, 3), false), S::keyColors().last());
}

TEST(ColorWheelTest, HueGoesAroundAndSaturationOutward) {
  const QSizeF size(200, 200);
  struct Row {
    QPointF point;
    int hue;  // -1: achromatic
    int saturation;
  };
  const Row rows[] = {
      {{100, 100}, -1, 0},    // the centre is white
      {{199, 100}, 0, 252},   // right: red
      {{100, 1}, 90, 252},    // top: a quarter turn counter-clockwise
      {{1, 100}, 180, 252},   // left: cyan
      {{100, 150}, 270, 128}  // halfway down: half saturated
  };
  for (const Row& row : rows) {
    const QColor color = ColorWheel::colorAt(row.point, size);
    ASSERT_TRUE(color.isValid());
    if (row.hue >= 0) {
      EXPECT_NEAR(color.hsvHue(), row.hue, 1) << row.point.x() << "," << row.point.y();
    }
    EXPECT_NEAR(color.hsvSaturation(), row.saturation, 3);
    EXPECT_EQ(color.value(), 255);
  }
  EXPECT_FALSE(ColorWheel::colorAt(QPointF(2, 2), size).isValid()) << "a corner is outside the disc";
  EXPECT_FALSE(ColorWheel::colorAt(QPointF(0, 0), QSizeF()).isValid());
}

// ---- Clear history ------------------------------------------------------------------------------

TEST_F(SettingsTest, ClearHistoryClearsOnlyTheCheckedKinds) {
  ASSERT_TRUE(testutil::await(storage().initDataStroage(QStringLiteral("7"))));
  auto fill = [&] {
    storage().saveStringData(QStringLiteral("watched-movies"), QStringLiteral("1"));
    storage().saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("1-0.50"));
    storage().saveStringData(QStringLiteral("watched-series"), QStringLiteral("2"));
    storage().saveStringData(QStringLiteral("watched-episods"), QStringLiteral("2-3"));
    storage().saveStringData(QStringLiteral("continue-watch-episods"), QStringLiteral("2:3-0.40"));
    storage().saveStringData(QStringLiteral("watched-channels"), QStringLiteral("4"));
    storage().saveStringData(QStringLiteral("favorite-channels"), QStringLiteral("4"));
    storage().saveStringData(QStringLiteral("favorite-movies"), QStringLiteral("1"));
  };
  auto emptied = [&] {
    QStringList keys;
    for (const char* key : {"watched-movies", "continue-watch-movies", "watched-series", "watched-episods",
                            "continue-watch-episods", "watched-channels", "favorite-channels", "favorite-movies"})
      if (storage().getStringData(QString::fromLatin1(key)).isEmpty()) keys << QString::fromLatin1(key);
    return keys;
  };
  struct Row {
    QList<int> keys;
    QList<int> clicks;
    QStringList emptied;
  };
  using C = SettingClearHistoryController;
  const Row rows[] = {
      {{}, {C::Live}, {"watched-channels"}},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space},
       {},
       {"watched-series", "watched-episods", "continue-watch-episods"}},
      // Every row is reached by keys, the live one too.
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, {}, {"watched-channels"}},
      {{Qt::Key_Space}, {}, {"watched-movies", "continue-watch-movies"}},
      {{Qt::Key_Return, Qt::Key_Return}, {}, {}},  // toggled twice: unchecked again
      {{Qt::Key_Left, Qt::Key_Up}, {}, {}},        // other keys do nothing
      {{Qt::Key_Down, Qt::Key_Enter}, {C::Live}, {"watched-movies", "continue-watch-movies", "watched-channels"}},
  };
  for (const Row& row : rows) {
    fill();
    SettingClearHistoryController panel;
    const int dialog = attach(panel);
    for (int key : row.keys) panel.handleKey(key);
    for (int item : row.clicks) panel.toggle(item);
    panel.ok();
    EXPECT_EQ(emptied(), row.emptied);
    EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
  }
  // CANCEL clears nothing.
  fill();
  SettingClearHistoryController cancelled;
  attach(cancelled);
  cancelled.toggle(C::Movies);
  cancelled.cancel();
  EXPECT_TRUE(emptied().isEmpty());
}

// ---- Hidden categories --------------------------------------------------------------------------

TEST_F(SettingsTest, HiddenCategoryPanelOffersRealCategoriesAndPublishesTheChange) {
  ASSERT_TRUE(testutil::await(storage().initDataStroage(QStringLiteral("7"))));
  storage().saveStringData(QStringLiteral("locked-movies"), QStringLiteral("gone,m2"));
  ContentBloc* content = m_app.contentBloc();
  ASSERT_NE(content, nullptr);
  // The catalogue the panel reads: an M3U playlist with two movie groups and a channel group.
  testutil::M3uTestServer host;
  const QString url =
      host.host(QStringLiteral("/list.m3u"),
                "#EXTM3U\n"
                "#EXTINF:-1 tvg-name=\"Film A\" group-title=\"Kids\",Film A\nhttp://127.0.0.1:1/movie/a.mp4\n"
                "#EXTINF:-1 tvg-name=\"Film B\" group-title=\"Drama\",Film B\nhttp://127.0.0.1:1/movie/b.mkv\n"
                "#EXTINF:-1 tvg-name=\"Channel C\" group-title=\"News\",Channel C\nhttp://127.0.0.1:1/c.ts\n");
  content->loadContents(url);
  ASSERT_TRUE(testutil::waitUntil([&] { return content->state().status() == ContentProcessStatus::LOADED; }));
  QStringList movieIds;
  for (const auto& c : content->state().movieCategories())
    if (!CategoryModel::isPseudo(c->id)) movieIds << c->id;
  ASSERT_EQ(movieIds.size(), 2);

  LockCategoryListController panel;
  panel.setContentsType(QStringLiteral("movie"));
  const int dialog = attach(panel);
  ASSERT_EQ(panel.count(), 2) << "the program's own categories are never offered";
  for (int row = 0; row < panel.count(); ++row) {
    const QString id = panel.model()->index(row).data(LockCategoryModel::CategoryIdRole).toString();
    EXPECT_FALSE(CategoryModel::isPseudo(id));
  }
  EXPECT_EQ(panel.selection(), 0);

  QSignalSpy marks(panel.model(), &QAbstractItemModel::dataChanged);
  QSignalSpy resets(panel.model(), &QAbstractItemModel::modelReset);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Up));  // not before the first
  EXPECT_EQ(panel.selection(), 0);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Space));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));  // past the last row: onto OK
  EXPECT_EQ(panel.button(), SettingPanelController::OkButton);
  EXPECT_EQ(panel.selection(), -1);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Up));  // back to the last row
  EXPECT_EQ(panel.selection(), 1);
  EXPECT_EQ(panel.button(), SettingPanelController::NoButton);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Return));
  EXPECT_EQ(marks.size(), 2) << "a toggle redraws its row";
  EXPECT_EQ(resets.size(), 0);
  EXPECT_TRUE(panel.model()->index(0).data(LockCategoryModel::CheckedRole).toBool());

  QSignalSpy published(content, &ContentBloc::stateChanged);
  EXPECT_TRUE(panel.handleKey(Qt::Key_Down));
  EXPECT_TRUE(panel.handleKey(Qt::Key_Return));  // OK by keys
  EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
  // Ids hidden earlier stay hidden even when this catalogue has no such category.
  const QStringList expected = QStringList{QStringLiteral("gone"), QStringLiteral("m2")} + movieIds;
  EXPECT_EQ(storage().getStringData(QStringLiteral("locked-movies")), expected.join(','));
  EXPECT_GE(published.size(), 1) << "the screens hear of it at once";
  EXPECT_EQ(content->state().lockedCategories(ContentsType::movie), expected);
  EXPECT_EQ(content->state().status(), ContentProcessStatus::LOCKED);

  // Toggling one off again, through a click this time.
  LockCategoryListController again;
  again.setContentsType(QStringLiteral("movie"));
  attach(again);
  EXPECT_TRUE(again.model()->index(1).data(LockCategoryModel::CheckedRole).toBool());
  again.toggle(1);
  again.toggle(7);  // no such row
  again.ok();
  EXPECT_EQ(content->state().lockedCategories(ContentsType::movie),
            (QStringList{QStringLiteral("gone"), QStringLiteral("m2"), movieIds[0]}));
}

// ---- A store that takes nothing --------------------------------------------------------------------

// OK never says done for what the store refused: the panel stays open with the user's choice (OK can
// try again, CANCEL drops it) and a toast says it was not saved; the screens keep what is stored.
TEST_F(SettingsTest, PanelsStayOpenAndSayNotSavedWhenTheStoreRefuses) {
  ASSERT_TRUE(testutil::await(storage().initDataStroage(QStringLiteral("7"))));
  storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  storage().saveStringData(QStringLiteral("watched-channels"), QStringLiteral("4"));
  ContentBloc* content = m_app.contentBloc();
  ASSERT_NE(content, nullptr);

  SettingChoiceController choice;
  choice.setKind(SettingChoiceController::TimeFormat);
  SettingSubtitleController subtitles;
  SettingClearHistoryController history;
  LockCategoryListController hidden;
  hidden.setContentsType(QStringLiteral("movie"));
  struct Row {
    const char* name;
    SettingPanelController* panel;
    std::function<void()> change;
  };
  const Row rows[] = {
      {"time format", &choice, [&] { choice.choose(0); }},
      {"subtitles", &subtitles, [&] { subtitles.setSize(80); }},
      {"clear history", &history, [&] { history.toggle(SettingClearHistoryController::Live); }},
      {"hidden categories", &hidden, [] {}},
  };
  QList<int> dialogs;
  for (const Row& row : rows) {
    dialogs.append(attach(*row.panel));
    row.change();
  }
  // Every store closes under the panels: each write is refused from here on.
  KvEngine::closeAll();
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    m_toasts.clear();
    row.panel->ok();
    EXPECT_TRUE(m_app.dialogs()->isOpen(dialogs[qsizetype(i)])) << row.name;
    EXPECT_EQ(m_toasts, QStringList{MyApp::storageFailedText()}) << row.name;
    row.panel->cancel();
    EXPECT_FALSE(m_app.dialogs()->isOpen(dialogs[qsizetype(i)])) << row.name << ": CANCEL still ends it";
  }
  EXPECT_TRUE(history.live()) << "the kind that was not cleared stays checked for the next OK";
  EXPECT_NE(content->state().status(), ContentProcessStatus::CLEARED);
  EXPECT_NE(content->state().status(), ContentProcessStatus::LOCKED);
  // Opened again, the stores hold what they held.
  ASSERT_TRUE(testutil::await(storage().initCoreStorage()));
  ASSERT_TRUE(testutil::await(storage().initDataStroage(QStringLiteral("7"))));
  EXPECT_EQ(core("time-format"), QStringLiteral("24-hour"));
  EXPECT_EQ(storage().getStringData(QStringLiteral("watched-channels")), QStringLiteral("4"));
  KvEngine::closeAll();

  // The language is in force at once, and the user hears that it will not be kept.
  SettingChoiceController language;
  language.setKind(SettingChoiceController::Language);
  attach(language);
  m_toasts.clear();
  language.choose(int(AppLocalizations::languageChoices().indexOf(QStringLiteral("en"))));
  language.ok();
  EXPECT_EQ(m_toasts, QStringList{MyApp::storageFailedText()});
}

TEST(LockCategoryRules, ToggleAndOffer) {
  EXPECT_EQ(LockCategoryListController::toggled({"1", "2"}, "1"), QStringList{"2"});
  EXPECT_EQ(LockCategoryListController::toggled({"2"}, "1"), (QStringList{"2", "1"}));
  EXPECT_EQ(LockCategoryListController::toggled({}, "9"), QStringList{"9"});
  QList<CategoryPtr> all;
  for (const char* id : {"all", "recent", "continue-watching", "favorites", "5", "6"}) {
    auto c = std::make_shared<CategoryModel>();
    c->id = QString::fromLatin1(id);
    all.append(c);
  }
  const auto offered = LockCategoryListController::offered(all);
  ASSERT_EQ(offered.size(), 2);
  EXPECT_EQ(offered[0]->id, QStringLiteral("5"));
  EXPECT_EQ(offered[1]->id, QStringLiteral("6"));
}

// ---- Parental PIN -------------------------------------------------------------------------------

TEST(SettingLockRules, ChecksInOrder) {
  struct Row {
    const char* current;
    const char* fresh;
    const char* confirm;
    const char* message;  // "" when acceptable
    bool currentValid, newValid, confirmValid;
  };
  const Row rows[] = {
      {"", "1111", "1111", "current_password_is_required", false, true, true},
      {"", "", "", "current_password_is_required", false, true, true},  // the first that holds decides
      {"1234", "1111", "1111", "current_password_does_not_match", false, true, true},
      {"4826", "", "1111", "new_password_is_required", true, false, true},
      {"4826", "1111", "2222", "password_not_match", true, false, false},
      {"4826", "1111", "", "password_confirm_is_required", true, true, false},
      {"4826", "1111", "1111", "", true, true, true},
      // A new PIN is four digits, as the backend keeps it: anything else is a PIN not yet entered.
      {"4826", "12", "12", "new_password_is_required", true, false, true},
      {"4826", "123", "", "new_password_is_required", true, false, true},
      {"4826", "12a4", "12a4", "new_password_is_required", true, false, true},
      {"4826", "12345", "12345", "new_password_is_required", true, false, true},
      {"4826", "0000", "0000", "", true, true, true},
      // The current PIN is compared as stored, whatever its form.
      {"48", "1111", "1111", "current_password_does_not_match", false, true, true},
  };
  for (const Row& row : rows) {
    const auto verdict =
        SettingLockController::validate(QStringLiteral("4826"), QString::fromLatin1(row.current),
                                        QString::fromLatin1(row.fresh), QString::fromLatin1(row.confirm));
    EXPECT_EQ(verdict.messageKey, QString::fromLatin1(row.message)) << row.current << "/" << row.fresh;
    EXPECT_EQ(verdict.currentValid, row.currentValid) << row.message;
    EXPECT_EQ(verdict.newValid, row.newValid) << row.message;
    EXPECT_EQ(verdict.confirmValid, row.confirmValid) << row.message;
  }
}

TEST_F(SettingsTest, PinChangeKeepsTheDeviceAndTheBackendInStep) {
  BackendTestServer backend;
  auto& g = globals();
  g.apiUrl = backend.apiUrl();
  g.macAddress = QStringLiteral("00:11:22:33:44:55");
  auto& playlists = m_env.all().playlists();
  auto pinsSent = [&] {
    QStringList pins;
    for (const QJsonObject& p : backend.payloadsTo(QStringLiteral("parent-control/update")))
      pins << p.value(QStringLiteral("parent_control")).toString();
    return pins;
  };

  // Accepted: the device keeps the new PIN.
  EXPECT_TRUE(testutil::await(SettingLockController::changePin(playlists, storage(), "4826", "1357")));
  EXPECT_EQ(core("lock-code"), QStringLiteral("1357"));
  EXPECT_EQ(pinsSent(), QStringList{"1357"});

  // Refused, then unreachable: nothing changes on the device.
  backend.failWith(500, QStringLiteral(".*parent-control.*"), 1);
  EXPECT_FALSE(testutil::await(SettingLockController::changePin(playlists, storage(), "1357", "2468")));
  EXPECT_EQ(core("lock-code"), QStringLiteral("1357"));
  g.apiUrl = TestServer::closedUrl() + QStringLiteral("/api/");
  EXPECT_FALSE(testutil::await(SettingLockController::changePin(playlists, storage(), "1357", "2468")));
  EXPECT_EQ(core("lock-code"), QStringLiteral("1357"));

  // Accepted by the backend but not kept by the device: the backend gets the old PIN back.
  g.apiUrl = backend.apiUrl();
  backend.clearRequests();
  StorageRepository unopened;
  EXPECT_FALSE(testutil::await(SettingLockController::changePin(playlists, unopened, "1357", "2468")));
  EXPECT_EQ(pinsSent(), (QStringList{"2468", "1357"}));
  EXPECT_EQ(core("lock-code"), QStringLiteral("1357"));
}

TEST_F(SettingsTest, PinPanelTellsTheOutcomeAndClosesOnlyAfterSending) {
  BackendTestServer backend;
  globals().apiUrl = backend.apiUrl();
  SettingLockController panel;
  const int dialog = attach(panel);
  QSignalSpy cleared(&panel, &SettingLockController::cleared);

  // A failed check: its message, 400 wide; the dialog stays with its fields.
  panel.submit(QStringLiteral("4826"), QStringLiteral("1111"), QString());
  ASSERT_EQ(m_toasts.size(), 1);
  EXPECT_EQ(m_toasts[0], QStringLiteral("Please confirm new password"));
  EXPECT_EQ(m_toastWidths[0], 400.0);
  EXPECT_FALSE(panel.confirmValid());
  EXPECT_TRUE(panel.newValid());
  EXPECT_TRUE(m_app.dialogs()->isOpen(dialog));
  EXPECT_EQ(cleared.size(), 0);
  EXPECT_EQ(backend.requestCount(), 0);

  // Refused by the backend: the old PIN stays, and the user is told so.
  backend.failWith(500, QStringLiteral(".*parent-control.*"), 1);
  panel.submit(QStringLiteral("4826"), QStringLiteral("1111"), QStringLiteral("1111"));
  EXPECT_TRUE(panel.busy());
  EXPECT_TRUE(m_app.dialogs()->openKinds().contains(QStringLiteral("ProgressDialog")));
  panel.submit(QStringLiteral("4826"), QStringLiteral("1111"), QStringLiteral("1111"));  // ignored while sending
  ASSERT_TRUE(testutil::waitUntil([&] { return m_toasts.size() == 2; }));
  EXPECT_EQ(m_toasts[1], AppLocalizations::text(QStringLiteral("parent_account_password_changed")));
  EXPECT_EQ(m_toastWidths[1], 500.0);
  EXPECT_EQ(backend.requestCount(), 1);
  EXPECT_FALSE(m_app.dialogs()->isOpen(dialog));
  EXPECT_FALSE(m_app.dialogs()->openKinds().contains(QStringLiteral("ProgressDialog")));
  EXPECT_EQ(cleared.size(), 1);
  EXPECT_EQ(m_env.all().util().getLockCode(), QStringLiteral("4826"));

  // Accepted, with the panel gone before the answer: the PIN is still kept and the user told.
  auto* gone = new SettingLockController;
  const int second = attach(*gone);
  gone->submit(QStringLiteral("4826"), QStringLiteral("9090"), QStringLiteral("9090"));
  delete gone;
  ASSERT_TRUE(testutil::waitUntil([&] { return m_toasts.size() == 3; }));
  EXPECT_EQ(m_toasts[2], AppLocalizations::text(QStringLiteral("parent_pass_changed")));
  EXPECT_FALSE(m_app.dialogs()->isOpen(second));
  EXPECT_EQ(m_env.all().util().getLockCode(), QStringLiteral("9090"));

  // A new PIN of three digits is not sent (the backend would only refuse it): its message, and the
  // dialog stays.
  SettingLockController third;
  const int thirdDialog = attach(third);
  const int sent = backend.requestCount();
  third.submit(QStringLiteral("9090"), QStringLiteral("123"), QStringLiteral("123"));
  ASSERT_EQ(m_toasts.size(), 4);
  EXPECT_EQ(m_toasts[3], QStringLiteral("Please enter a new password"));
  EXPECT_FALSE(third.newValid());
  EXPECT_TRUE(m_app.dialogs()->isOpen(thirdDialog));
  EXPECT_EQ(backend.requestCount(), sent);
  EXPECT_EQ(m_env.all().util().getLockCode(), QStringLiteral("9090"));
}
