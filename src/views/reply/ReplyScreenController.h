#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <optional>

#include "models/ChannelModel.h"
#include "views/reply/ReplyModels.h"
#include "views/shell/MyApp.h"

class GuideLoader;

// Logic of the catch-up screen. Without `channelId` it is the browser form in the home screen's
// body: archive categories, their archive channels and the programme panel of the chosen channel.
// With `channelId` (the live TV page's "EPG" button) it shows only that channel's programme panel.
//
// Choices travel by id: the channel comes by id, and the catch-up player finds the programme in the
// list this page hands to the content state. The page never moves the live TV page's selection: an
// index into this page's archive-only lists means nothing in the live TV lists.
class ReplyScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
  Q_PROPERTY(bool singleChannel READ singleChannel NOTIFY channelIdChanged)
  Q_PROPERTY(bool contentLoading READ contentLoading NOTIFY changed)
  Q_PROPERTY(ReplyCategoryModel* categories READ categories CONSTANT)
  Q_PROPERTY(ReplyChannelModel* channels READ channels CONSTANT)
  Q_PROPERTY(ReplyProgramModel* programs READ programs CONSTANT)
  Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY changed)
  Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY changed)
  // The category whose channels are listed (a categoryRef), for the channel rows' parental check.
  Q_PROPERTY(bool categoryHighlighted READ categoryHighlighted NOTIFY changed)
  Q_PROPERTY(QString channelName READ channelName NOTIFY changed)
  Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(QStringList days READ days NOTIFY changed)
  Q_PROPERTY(int selectedDay READ selectedDay NOTIFY changed)
  Q_PROPERTY(int selectedProgram READ selectedProgram NOTIFY changed)
  Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
  Q_PROPERTY(bool playerAllowed READ playerAllowed NOTIFY changed)

 public:
  // The page the catch-up player is pushed as.
  static const QString kPlayerPage;
  // Shown for a programme without a recording; the same words in every language.
  static const QString kUnavailableText;
  static constexpr int kSelectPause = 50;  // ms between telling the content state and playing

  explicit ReplyScreenController(QObject* parent = nullptr);
  ~ReplyScreenController() override;

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString channelId() const { return m_channelId; }
  void setChannelId(const QString& id);
  bool singleChannel() const { return !m_channelId.isEmpty(); }
  bool contentLoading() const;
  ReplyCategoryModel* categories() { return &m_categories; }
  ReplyChannelModel* channels() { return &m_channels; }
  ReplyProgramModel* programs() { return &m_dayPrograms; }
  int selectedCategoryIndex() const { return m_selectedCategory; }
  int selectedChannelIndex() const { return m_selectedChannel; }
  bool categoryHighlighted() const { return m_categoryHighlighted; }
  ChannelPtr selectedChannel() const { return m_channel; }
  QString channelName() const { return m_channel ? m_channel->title : QString(); }
  bool hasChannel() const { return bool(m_channel); }
  bool loading() const { return m_loading; }
  QStringList days() const { return m_days; }
  int selectedDay() const { return m_selectedDay; }
  int selectedProgram() const { return m_selectedProgram; }
  // The programme the detail area shows: the selected one, the first when none is; empty without.
  QVariantMap detail() const;
  bool playerAllowed() const { return m_playerAllowed; }
  // Every recorded programme of the channel, and the one on the air (may be null).
  const QList<ProgramPtr>& allPrograms() const { return m_allPrograms; }
  ProgramPtr currentProgram() const { return m_currentProgram; }

  // Tests run the screen on a fixed clock and zone; the device's otherwise.
  void setClock(std::function<qint64()> now) { m_now = std::move(now); }
  void setTimeZone(const QTimeZone& zone) { m_zone = zone; }

  // Reads the locked categories and shows the first data (browser form) or the channel's programmes.
  Q_INVOKABLE void start();
  // A click (or Enter) on a category row: asks the PIN for an adult category not opened yet, then
  // shows its channels. The PIN taken counts for playing that category's recordings.
  Q_INVOKABLE void chooseCategory(int index);
  // A click (or Enter) on a channel row: asks the PIN for an adult channel not opened yet, then
  // loads its programmes. The PIN taken counts for playing that channel's recordings.
  Q_INVOKABLE void chooseChannel(int index);
  Q_INVOKABLE void selectDay(int index);
  // The keyboard on a card: the detail area shows that programme.
  Q_INVOKABLE void hoverProgram(int index);
  // The pointer came over a card at `scenePosition` (window coordinates): the same, but only when the
  // pointer moved there. A card that comes under a still pointer (the grid was refilled or scrolled,
  // or the page shows again after the catch-up player) is not one the user pointed at; taking it
  // replaced the programme just played with whichever card lay under the pointer.
  Q_INVOKABLE void pointAtProgram(int index, QPointF scenePosition);
  // A click on a card: plays its recording, after the PIN for an adult channel.
  QCoro::Task<> clickProgram(int index);
  Q_INVOKABLE void chooseProgram(int index) { clickProgram(index); }
  // The back button of the single-channel form and the catch-up player's way out.
  Q_INVOKABLE void goBack();
  // Keys the page's rows left unused. Escape and Back leave the single-channel form, as they leave
  // every page pushed over the home screen; the browser form leaves them to the home screen.
  Q_INVOKABLE bool handleKey(int key);

 signals:
  void appChanged();
  void channelIdChanged();
  void changed();
  // The view scrolls the channel list to its top and gives the category row the focus.
  void categoryChosen(int index);
  // A guide answer was shown (tests and the view wait for it).
  void programsLoaded();

 private:
  void onContentState();
  void dataPass();
  void openSingleChannel();
  void showChannel(const ChannelPtr& channel);
  void applyCategory(int index, const QString& id);
  void applyChannel(int index, const ChannelPtr& channel);
  QCoro::Task<> loadProgram(ChannelPtr channel);
  void setDayPrograms(QList<ProgramPtr> programs);
  void play(const ChannelPtr& channel);
  void onPagesChanged();
  bool unlocked(const ChannelModel& channel) const;
  QList<CategoryPtr> channelCategories() const;
  qint64 now() const;
  QString timeText(qint64 seconds) const;

  QPointer<MyApp> m_app;
  QString m_channelId;
  bool m_started = false;
  QStringList m_locked;
  ReplyCategoryModel m_categories;
  ReplyChannelModel m_channels;
  ReplyProgramModel m_dayPrograms;
  int m_selectedCategory = -1;
  int m_selectedChannel = -1;
  bool m_categoryHighlighted = true;
  bool m_refreshNeeded = true;
  ChannelPtr m_channel;
  QList<ProgramPtr> m_allPrograms;
  ProgramPtr m_currentProgram;
  QStringList m_days;
  int m_selectedDay = 0;
  int m_selectedProgram = -1;
  // Where the pointer last came over a card.
  std::optional<QPointF> m_pointer;
  bool m_loading = true;
  bool m_playerAllowed = true;
  // Depth of the navigator's stack with the catch-up player on top; 0 while none is open.
  int m_playerDepth = 0;
  // Categories and channels the user opened with the PIN while this page is shown.
  QSet<QString> m_unlockedCategories;
  QSet<QString> m_unlockedChannels;
  GuideLoader* m_guide = nullptr;
  std::function<qint64()> m_now;
  QTimeZone m_zone = QTimeZone::systemTimeZone();
};
