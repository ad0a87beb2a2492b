#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"
#include "platform/media/MediaPlayer.h"
#include "repositories/PanelGuide.h"
#include "views/channels/ChannelListModels.h"
#include "views/channels/ChannelLists.h"
#include "views/parental/ParentalGate.h"
#include "views/shell/MyApp.h"

class XmltvGuideService;

// Logic of the live TV page: the category and channel columns (saved order, filter, locked
// categories, the user's sort), the channel in the preview with its guide lines, the full-window
// player, favourites, category reordering and the parental PIN on every path that plays a channel.
//
// The page owns the one media player that the preview and the full-window player share. Guide
// requests carry generations: while the user zaps, only the answer for the channel now shown counts.
class ChannelsScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  // Input: open the page on this channel (in "all") and play it.
  Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
  Q_PROPERTY(CategoryListModel* categories READ categories CONSTANT)
  Q_PROPERTY(ChannelListModel* channels READ channels CONSTANT)
  Q_PROPERTY(ProgramListModel* programs READ programs CONSTANT)
  Q_PROPERTY(MediaPlayer* player READ player NOTIFY playerChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
  Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
  // The category the channel list shows (a categoryRef): channel rows decide their PIN by it.
  Q_PROPERTY(QVariant shownCategory READ shownCategory NOTIFY selectionChanged)
  Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY currentChannelChanged)
  Q_PROPERTY(QString currentChannelId READ currentChannelId NOTIFY currentChannelChanged)
  Q_PROPERTY(QString currentChannelName READ currentChannelName NOTIFY currentChannelChanged)
  Q_PROPERTY(bool currentChannelLiked READ currentChannelLiked NOTIFY currentChannelChanged)
  Q_PROPERTY(QString playUrl READ playUrl NOTIFY currentChannelChanged)
  Q_PROPERTY(bool fullWindow READ fullWindow NOTIFY fullWindowChanged)
  Q_PROPERTY(bool pageActive READ pageActive NOTIFY pageActiveChanged)
  Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY playEnabledChanged)
  Q_PROPERTY(bool guideLoaded READ guideLoaded NOTIFY guideChanged)
  Q_PROPERTY(bool showArchiveIcon READ showArchiveIcon CONSTANT)

 public:
  static constexpr qint64 kBufferSize = 64LL * 1024 * 1024;
  static constexpr int kGuideSlice = 10;  // guide entries kept on the channel record
  static constexpr int kGuideLines = 4;   // guide lines under the preview
  // Catalogues up to this size get their name index built inline; larger ones on a worker.
  static constexpr qsizetype kInlineIndexChannels = 2000;

  explicit ChannelsScreenController(QObject* parent = nullptr);
  ~ChannelsScreenController() override;

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString channelId() const { return m_channelId; }
  void setChannelId(const QString& id);

  CategoryListModel* categories() { return &m_categories; }
  ChannelListModel* channels() { return &m_channels; }
  ProgramListModel* programs() { return &m_programs; }
  MediaPlayer* player() const { return m_player; }
  bool loading() const { return m_loading; }
  int selectedCategoryIndex() const { return m_categories.selected(); }
  int selectedChannelIndex() const { return m_channels.playing(); }
  QVariant shownCategory() const;
  bool hasChannel() const { return m_current != nullptr; }
  ChannelPtr currentChannel() const { return m_current; }
  QString currentChannelId() const { return m_current ? m_current->id : QString(); }
  QString currentChannelName() const { return m_current ? m_current->title : QString(); }
  bool currentChannelLiked() const { return m_current && m_current->liked; }
  QString playUrl() const;
  bool fullWindow() const { return m_fullWindow; }
  bool pageActive() const { return m_pageActive; }
  bool playEnabled() const { return m_playEnabled; }
  bool guideLoaded() const { return m_guideLoaded; }
  bool showArchiveIcon() const;
  ProgramPtr currentProgram() const { return m_currentProgram; }
  QStringList categoryOrder() const { return m_order; }
  const QList<ProgramPtr>& guideEntries() const { return m_guide; }
  // Guide answers that arrived for a channel the user had already left, and were dropped.
  int staleGuideAnswers() const { return m_staleGuideAnswers; }

  // What a PIN prompt does: calls `onSuccess` after the right PIN. The program shows the parental
  // prompt; tests answer it themselves.
  using PinPrompt = std::function<void(std::function<void()> onSuccess)>;
  void setPinPrompt(PinPrompt prompt) { m_pinPrompt = std::move(prompt); }
  // Whether the page creates a media player and opens streams (tests of the lists go without).
  void setPlaybackEnabled(bool enabled) { m_playback = enabled; }
  // The clock of "on air" (epoch seconds); tests set a fixed one.
  void setClock(std::function<qint64()> now) { m_now = std::move(now); }

  // Page start: auto-play setting, sort type, locked categories, the first data pass.
  Q_INVOKABLE void start();
  // A category row was clicked (or Enter pressed on it): the PIN when the page's gate asks for it,
  // then the category is listed. Rows are found by id: the lists may change while the prompt is open.
  Q_INVOKABLE void chooseCategory(const QString& id);
  // A channel row was clicked or Enter pressed on it: the PIN when the gate asks for it, then the
  // channel plays (or, already playing, fills the window).
  Q_INVOKABLE void chooseChannel(const QString& id);
  Q_INVOKABLE void previewClicked();
  // The full-window player's previous/next.
  Q_INVOKABLE void skip(bool next);
  // The page's own keys, what the full-window player's bar leaves: Page Up/Down step to the previous/
  // next channel, Escape and Back leave the full window. False for other keys and outside it.
  Q_INVOKABLE bool handleKey(int key);
  // The full-window player's back.
  Q_INVOKABLE void leaveFullWindow();
  // The guide button: the catch-up screen for the current channel, the preview paused meanwhile.
  Q_INVOKABLE void openCatchUp();
  Q_INVOKABLE void toggleFavorite();
  // The playback monitor asks for the stream to be opened again.
  Q_INVOKABLE void retry();
  // Category reordering: only rows from the fourth on move and take drops while no filter is set
  // (the pseudo-categories keep their places).
  Q_INVOKABLE bool canDrag(int row) const;
  Q_INVOKABLE void startDrag(int row);
  Q_INVOKABLE void dropOn(int row);
  Q_INVOKABLE void endDrag();

 signals:
  void appChanged();
  void channelIdChanged();
  void playerChanged();
  void loadingChanged();
  void selectionChanged();
  void currentChannelChanged();
  void fullWindowChanged();
  void pageActiveChanged();
  void playEnabledChanged();
  void guideChanged();
  // The menu-toggle callback of the home screen: entering or leaving the full-window player.
  void menuToggleRequested();
  // 50 ms after a choice the row takes the keyboard focus; lists scroll to keep a row in view.
  void focusCategoryRow(int row);
  void focusChannelRow(int row);
  void scrollCategoriesTo(int row);
  void scrollChannelsTo(int row);

 private:
  ContentBloc* bloc() const;
  void onStateChanged();
  // The data pass, when the refresh-needed flag is set or the filter changed.
  void refresh(bool force = false);
  // False when the pass must wait (the name order of a large catalogue is being built).
  bool runPass();
  void ensureSortIndex();

  void selectCategory(const CategoryPtr& category);
  void selectChannel(int row);
  int rowOfCategory(const QString& id) const;
  int rowOfChannel(const QString& id) const;
  void setCurrentChannel(ChannelPtr channel);
  QCoro::Task<> fetchGuide(ChannelPtr channel);
  void applyGuide(const ChannelPtr& channel, const QList<ProgramPtr>& programs, const ProgramPtr& current);
  void clearGuide();
  // The lines from the programme on air now; the guide asked again once the page holds none.
  void refreshGuideLines();
  void scheduleGuideRefresh();
  void addToRecent(const ChannelPtr& channel);
  void enterFullWindow();
  void setFullWindow(bool on);
  void setPageActive(bool active);
  void setPlayEnabled(bool enabled);
  void askPin(std::function<void()> then);
  void openChannelById(const QString& id);
  // Opens the current channel's stream when its address changed (or a retry is asked), and plays
  // or holds the player as the page is shown and playing is allowed.
  void syncPlayer(bool retry = false);

  QPointer<MyApp> m_app;
  QString m_channelId;
  CategoryListModel m_categories;
  ChannelListModel m_channels;
  ProgramListModel m_programs;
  QPointer<MediaPlayer> m_player;
  std::unique_ptr<GuideLoader> m_guideLoader;
  QPointer<XmltvGuideService> m_xmltv;
  PinPrompt m_pinPrompt;
  std::function<qint64()> m_now;
  bool m_playback = true;

  bool m_started = false;
  bool m_loading = false;
  bool m_firstPass = true;
  bool m_refreshNeeded = true;
  bool m_fullWindow = false;
  bool m_pageActive = true;
  bool m_playEnabled = true;
  bool m_guideLoaded = false;
  bool m_inPass = false;
  bool m_openAfterPass = false;
  int m_staleGuideAnswers = 0;
  QList<CategoryPtr> m_categoriesSeen;
  QString m_lastSearch;
  QStringList m_locked;
  channels::Sort m_sort = channels::Sort::source;
  QStringList m_order;
  QString m_draggedId;

  // The category the channel column lists, by id (the filter may hide its row), and the adult
  // categories opened through the PIN while the page lives.
  QString m_selectedCategoryId;
  CategoryPtr m_shownCategory;
  parental::Gate m_gate;

  ChannelPtr m_current;
  ProgramPtr m_currentProgram;
  QList<ProgramPtr> m_guide;
  // Guide answers are for the channel asked last; a later choice makes earlier ones stale.
  quint64 m_guideGeneration = 0;
  QTimer m_guideClock;

  // Name order of the catalogue's channels, with the list it was built for.
  std::shared_ptr<const channels::SortIndex> m_sortIndex;
  const void* m_sortIndexOf = nullptr;
  qsizetype m_sortIndexSize = -1;
  bool m_sortIndexPending = false;
  quint64 m_sortIndexGeneration = 0;

  // Navigator depth after pushing the catch-up page: when the stack is shorter again it closed.
  qsizetype m_catchUpDepth = -1;
};
