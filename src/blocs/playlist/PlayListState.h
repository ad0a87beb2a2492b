/*
 * Carries the playlist list and the selection as one value that PlayListBloc publishes and QML
 * reads. Both are optional in C++, while the QML properties flatten "not set" to an empty text or
 * 0.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <optional>

#include "models/PlayListModel.h"

// QML sees these as numbers through statusValue(): INIT 0, SELECTED 1, UPDATED 2. Reordering them
// changes those numbers.
enum class PlayListProcessStatus { INIT, SELECTED, UPDATED };

// The device's playlists and the selected one. Immutable: the with...() operations return changed
// copies. Two states are equal when status, playlists (field by field) and selection are.
class PlayListState {
  Q_GADGET
  Q_PROPERTY(int status READ statusValue)
  Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistIdText)
  Q_PROPERTY(int playlistCount READ playlistCount)

 public:
  PlayListProcessStatus status() const { return m_status; }
  const std::optional<QList<PlayListPtr>>& playlists() const { return m_playlists; }
  const std::optional<QString>& selectedPlaylistId() const { return m_selectedPlaylistId; }

  int statusValue() const { return static_cast<int>(m_status); }
  // Empty both when nothing is selected and when the selected id is itself empty;
  // selectedPlaylistId() keeps the two apart.
  QString selectedPlaylistIdText() const { return m_selectedPlaylistId.value_or(QString()); }
  int playlistCount() const { return m_playlists ? static_cast<int>(m_playlists->size()) : 0; }

  PlayListState withStatus(PlayListProcessStatus status) const;
  PlayListState withPlaylists(QList<PlayListPtr> playlists) const;
  PlayListState withSelectedPlaylistId(QString playlistId) const;

  bool operator==(const PlayListState& other) const;
  bool operator!=(const PlayListState& other) const { return !(*this == other); }

 private:
  PlayListProcessStatus m_status = PlayListProcessStatus::INIT;
  // Copies of a state share the records behind these pointers, so a record changed in place
  // changes in each of them and the comparison sees no difference.
  std::optional<QList<PlayListPtr>> m_playlists;
  std::optional<QString> m_selectedPlaylistId;
};

Q_DECLARE_METATYPE(PlayListState)
