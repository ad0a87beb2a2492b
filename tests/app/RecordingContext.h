/*
 * Calls from a service either change the state that the getters hand back or are appended to
 * public lists and counters for the test to read. Dialogs link both directions: openDialog stores
 * the actions under a new id, and answer() later runs one of them. Entries are not removed, so a
 * test can check the whole sequence in order. There is no locking, so use it from one thread.
 */
#pragma once

// A page context for service tests: it keeps the playlists and selection itself and records what
// the services ask of the page tree (dialogs, toasts, pages, catalogue events, exit).

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <optional>

#include "repositories/PageContext.h"

namespace apptest {

class RecordingContext : public PageContext {
 public:
  struct Dialog {
    int id;
    QString kind;
    QVariantMap properties;
    DialogActions actions;
    // Closing only clears this flag; the entry stays in the list with its properties.
    bool open = true;
  };

  QObject* contextObject() override { return &m_object; }
  QList<PlayListPtr> playLists() const override { return m_playlists; }
  QString selectedPlaylistId() const override { return m_selected; }
  void updatePlayLists(const QList<PlayListPtr>& playlists) override {
    m_playlists = playlists;
    ++publishedLists;
  }
  // The flag is recorded only; the selection changes whatever its value.
  void selectPlayList(const QString& playlistId, bool alreadySelected) override {
    m_selected = playlistId;
    selections.append({playlistId, alreadySelected});
  }
  void updateExpired(const QString& expireAt) override { expiries.append(expireAt); }
  void loadContents(const std::optional<QString>& m3uUrl) override { loads.append(m3uUrl); }
  void clearContents() override { ++contentClears; }
  void clearSearch(bool selection) override { searchClears.append(selection); }
  void replaceAllPages(const QString& page) override { pages.append(page); }
  int openDialog(const QString& kind, const QVariantMap& properties, DialogActions actions) override {
    dialogs.append(Dialog{m_nextId, kind, properties, std::move(actions)});
    // The id stored above and the one returned are the same: the first dialog gets 1, the next 2.
    return m_nextId++;
  }
  // Closing runs none of the dialog's actions, and an unknown id is ignored.
  void closeDialog(int id) override {
    for (Dialog& d : dialogs)
      if (d.id == id) d.open = false;
  }
  void showToastMessage(const QString& text, qreal bottomPadding, qreal width) override {
    // The three toast lists grow together, so one index describes one toast.
    toasts.append(text);
    toastPaddings.append(bottomPadding);
    toastWidths.append(width);
  }
  QSizeF windowSize() const override { return size; }
  bool openExternalUrl(const QUrl& url) override {
    openedUrls.append(url);
    return openUrlResult;
  }
  void exitApp(int code) override { exitCodes.append(code); }

  // Prepares state without raising publishedLists, so the counter reflects only calls to
  // updatePlayLists.
  void setPlaylists(QList<PlayListPtr> list) { m_playlists = std::move(list); }
  void setSelected(const QString& id) { m_selected = id; }

  // Runs the action of the dialog `id` the way the user's answer would.
  void answer(int id, int which) {
    for (Dialog& d : dialogs) {
      // A closed dialog is skipped, so answering it twice runs its action once.
      if (d.id != id || !d.open) continue;
      d.open = false;
      // 0 confirms, 1 declines and any other value dismisses. An action that was not set is
      // skipped, but the dialog still counts as closed.
      auto run = which == 0 ? d.actions.onConfirm : which == 1 ? d.actions.onDecline : d.actions.onDismiss;
      if (run) run();
    }
  }
  QStringList openKinds() const {
    QStringList kinds;
    for (const Dialog& d : dialogs)
      if (d.open) kinds.append(d.kind);
    return kinds;
  }

  QList<QPair<QString, bool>> selections;
  QStringList expiries;
  // An absent URL is kept as an empty optional, distinct from an empty string.
  QList<std::optional<QString>> loads;
  int contentClears = 0;
  QList<bool> searchClears;
  QStringList pages;
  QList<Dialog> dialogs;
  QStringList toasts;
  QList<qreal> toastPaddings;
  QList<qreal> toastWidths;
  QList<QUrl> openedUrls;
  // Set this to false to let a service see the opening of a URL fail; the URL is recorded either
  // way.
  bool openUrlResult = true;
  QList<int> exitCodes;
  int publishedLists = 0;
  QSizeF size{1920, 1030};

 private:
  QObject m_object;
  QList<PlayListPtr> m_playlists;
  QString m_selected;
  int m_nextId = 1;
};

}  // namespace apptest
