#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include "views/shell/MyApp.h"

// Logic of the home screen: the side menu (selection, expansion, visibility), the body shown beside
// it, the cover picture with its 400 ms delay, the background picture, the account dialog, the exit
// confirmation, the update prompt after the first frame, and the keys.
class HomeScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(int selectedEntry READ selectedEntry NOTIFY selectedEntryChanged)
  Q_PROPERTY(QString bodyPage READ bodyPage NOTIFY bodyChanged)
  Q_PROPERTY(QUrl bodySource READ bodySource NOTIFY bodyChanged)
  Q_PROPERTY(QVariantMap bodyInputs READ bodyInputs NOTIFY bodyChanged)
  Q_PROPERTY(QString coverImage READ coverImage NOTIFY coverImageChanged)
  Q_PROPERTY(QString backgroundPicture READ backgroundPicture NOTIFY backgroundPictureChanged)
  Q_PROPERTY(bool menuExpanded READ menuExpanded NOTIFY menuExpandedChanged)
  Q_PROPERTY(bool menuShown READ menuShown NOTIFY menuShownChanged)
  Q_PROPERTY(bool exitPromptOpen READ exitPromptOpen NOTIFY exitPromptOpenChanged)
  Q_PROPERTY(QString expiryText READ expiryText NOTIFY expiryTextChanged)
  Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY menuEntriesChanged)

 public:
  enum Entry { Search = 0, Home, LiveTv, Movies, Series, CatchUp, Playlist, Reload, Account, Settings };
  Q_ENUM(Entry)

  static constexpr int kCoverDelayMs = 400;
  static const QString kSettingsBackground;
  static const QString kPlaylistBackground;

  explicit HomeScreenController(QObject* parent = nullptr);

  // "yyyy-MM-dd" of a subscription end given in seconds since 1970, in `zone`; "Unlimited" when empty.
  static QString expiryTextFor(const QString& expireAt, const QTimeZone& zone = QTimeZone::systemTimeZone());

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  int selectedEntry() const { return m_selectedEntry; }
  QString bodyPage() const { return m_bodyPage; }
  QUrl bodySource() const;
  QVariantMap bodyInputs() const { return m_bodyInputs; }
  QString coverImage() const { return m_coverImage; }
  QString backgroundPicture() const { return m_backgroundPicture; }
  bool menuExpanded() const { return m_menuExpanded; }
  bool menuShown() const { return m_menuShown; }
  bool exitPromptOpen() const { return m_exitPromptOpen; }
  QString expiryText() const;
  QVariantList menuEntries() const;
  bool coverTimerActive() const { return m_coverTimer.isActive(); }
  QString pendingCover() const { return m_pendingCover; }

  // Start of the screen: store-build flag, window-close interception, first body.
  Q_INVOKABLE void start();
  // Once the first frame is drawn: the update prompt when a newer version is known.
  Q_INVOKABLE void afterFirstLayout();

  Q_INVOKABLE void menuClicked(int index);
  Q_INVOKABLE void menuHovered(bool inside);
  Q_INVOKABLE void bodyPressed();
  // Callbacks handed to the body screens.
  Q_INVOKABLE void setCoverImage(const QString& url);
  Q_INVOKABLE void replaceBody(const QString& page, const QVariantMap& inputs = {});
  Q_INVOKABLE void toggleMenu();

  Q_INVOKABLE bool handleKey(int key);
  Q_INVOKABLE void confirmExit();
  Q_INVOKABLE void showAccount();

 signals:
  void appChanged();
  void selectedEntryChanged();
  void bodyChanged();
  void coverImageChanged();
  void backgroundPictureChanged();
  void menuExpandedChanged();
  void menuShownChanged();
  void exitPromptOpenChanged();
  void expiryTextChanged();
  void menuEntriesChanged();

 private:
  void setBody(const QString& page, const QVariantMap& inputs);
  void applyPendingCover();
  void setCover(const QString& url);
  void setBackground(const QString& picture);
  void setExitPromptOpen(bool open);
  void setMenuExpanded(bool expanded);

  QPointer<MyApp> m_app;
  int m_selectedEntry = Home;
  QString m_bodyPage;
  QVariantMap m_bodyInputs;
  QString m_coverImage;
  QString m_pendingCover;
  bool m_coverReported = false;
  QTimer m_coverTimer;
  QString m_backgroundPicture;
  bool m_menuExpanded = false;
  bool m_menuShown = true;
  bool m_exitPromptOpen = false;
  bool m_started = false;
};
