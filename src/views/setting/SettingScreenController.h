#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include "views/shell/MyApp.h"

// Logic of the settings page: its twelve entries in two columns, which entry is in focus, the arrow,
// Tab and Enter keys in the page's fixed orders, and what each entry opens (a panel in a dialog, or
// the program update).
class SettingScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(int focusedEntry READ focusedEntry NOTIFY focusedEntryChanged)
  Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
  Q_PROPERTY(QString appVersion READ appVersion CONSTANT)

 public:
  enum Entry {
    ParentControl = 0,
    Sorting,
    HideLive,
    HideMovies,
    HideSeries,
    ClearHistory,
    Automatic,
    Language,
    StreamFormat,
    Subtitles,
    TimeFormat,
    UpdateNow,
  };
  Q_ENUM(Entry)
  static constexpr int kEntryCount = 12;
  static constexpr int kLeftColumnCount = 7;  // entries 0..6; the right column holds 7..11
  static constexpr int kFocusDelayMs = 50;

  // What an entry opens: the panel's QML below the module, its dialog title and size. Empty `content`
  // for the update entry.
  struct Panel {
    QString content;
    QString title;
    qreal height = 0;
    qreal width = 0;
    bool headlineTitle = false;  // the title in the theme's medium headline style
    QVariantMap properties;
  };
  static Panel panelOf(int entry);

  // The entry an arrow key or Tab leads to from `from`, or -1 when there is none (end of an order, or
  // an entry that the order does not hold). `mirrored`: the page is laid out right to left, so Left
  // and Right swap their meaning to keep following the columns as drawn.
  static int nextEntry(int from, int key, bool mirrored = false);

  explicit SettingScreenController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  int focusedEntry() const { return m_focusedEntry; }
  QVariantList entries() const;
  QString appVersion() const;

  // Once the page is laid out: entry 0 takes the focus.
  Q_INVOKABLE void afterFirstLayout();
  // The mouse entered (`inside`) or left an entry.
  Q_INVOKABLE void entryHovered(int entry, bool inside);
  // The entry's own focus handle gained the focus (keyboard traversal, a click).
  Q_INVOKABLE void entryFocused(int entry);
  Q_INVOKABLE bool handleKey(int key);
  // The page has the keyboard again (a panel closed): the entry in focus takes it back.
  Q_INVOKABLE void restoreFocus();
  // Opens the entry's panel, or starts the update for the update entry.
  Q_INVOKABLE void open(int entry);

  bool focusPending() const { return m_focusTimer.isActive(); }

 signals:
  void appChanged();
  void focusedEntryChanged();
  void entriesChanged();
  // The page gives the keyboard focus to `entry` (50 ms after it became the entry in focus).
  void focusRequested(int entry);

 private:
  void moveTo(int entry);
  void refocus();
  QCoro::Task<> runUpdate();

  QPointer<MyApp> m_app;
  int m_focusedEntry = -1;
  QTimer m_focusTimer;
  bool m_updating = false;
};
