#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "views/shell/MyApp.h"

// The playlist tiles: one per playlist of the device, in the published order, then the add tile.
class PlaylistTilesModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the playlist screen's controller")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role { IdRole = Qt::UserRole + 1, TitleRole, CurrentRole, AddTileRole };

  using QAbstractListModel::QAbstractListModel;
  void reset(QList<PlayListPtr> playlists, QString selectedId);
  const QList<PlayListPtr>& playlists() const { return m_playlists; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<PlayListPtr> m_playlists;
  QString m_selectedId;
};

// Logic of the playlist screen: the device's playlists as tiles with the keys of a three-column
// grid, connecting to another playlist, adding, editing and deleting playlists at the backend (the
// demo playlist is neither edited nor deleted, a protected one is not edited), and the values the
// user types on the management web page (MAC address and device key) with their copy buttons.
class PlaylistScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(PlaylistTilesModel* tiles READ tiles CONSTANT)
  Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY focusedIndexChanged)
  Q_PROPERTY(bool switching READ switching NOTIFY switchingChanged)
  Q_PROPERTY(QString macAddress READ macAddress NOTIFY idsChanged)
  Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY idsChanged)
  Q_PROPERTY(QString websiteText READ websiteText CONSTANT)

 public:
  static constexpr int kColumns = 3;
  static constexpr int kSwitchingTimeoutMs = 10000;

  explicit PlaylistScreenController(QObject* parent = nullptr);

  // The playlist management page: "/manage/playlists/" on the maker's web site, which is the host
  // of the backend address.
  static QUrl websiteUrl();

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  PlaylistTilesModel* tiles() const { return m_tiles; }
  int focusedIndex() const { return m_focusedIndex; }
  bool switching() const { return m_switching; }
  QString macAddress() const;
  QString deviceKey() const;
  QString websiteText() const;

  // `mirrored`: the page is laid out right to left (Left and Right trade places).
  Q_INVOKABLE bool handleKey(int key, bool mirrored = false);
  // Focus a tile by key or pointer hover; the view gives it the keyboard focus 50 ms later.
  Q_INVOKABLE void selectItem(int index);
  // Click or Enter: the add tile opens the form, a playlist tile the action dialog.
  Q_INVOKABLE void choose(int index);

  // The action dialog's buttons.
  Q_INVOKABLE void connectPlaylist(const QString& playlistId);
  Q_INVOKABLE void goToEdit(const QString& playlistId);
  Q_INVOKABLE void askDelete(const QString& playlistId);
  // After Yes in the delete confirmation.
  QCoro::Task<> deletePlaylist(QString playlistId);

  Q_INVOKABLE void openWebsite();
  // Puts `value` on the clipboard and shows `toast` (when not empty); an empty value is not copied.
  Q_INVOKABLE void copy(const QString& value, const QString& toast);

 signals:
  void appChanged();
  void focusedIndexChanged();
  void switchingChanged();
  void idsChanged();
  // The view gives the tile at `index` the keyboard focus (50 ms after the move).
  void focusMoved(int index);

 private:
  void followPlaylists();
  void setSwitching(bool switching);
  PlayListPtr playlist(const QString& id) const;

  QPointer<MyApp> m_app;
  PlaylistTilesModel* m_tiles;
  int m_focusedIndex = -1;
  bool m_switching = false;
  QString m_switchingTo;
  QTimer m_switchingTimer;
};
