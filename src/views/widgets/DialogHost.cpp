/*
 * Keeps the list of open dialogs and turns each request into signals; no QML item is created or
 * destroyed here. An entry added by open leaves in one of two ways: close drops it together with
 * its actions, while finish drops it and runs the one action that matches the result. Both remove
 * the entry before they emit anything, so a second report for the same id finds nothing and no
 * action runs twice.
 */
#include "views/widgets/DialogHost.h"

#include <algorithm>

DialogHost::DialogHost(QObject* parent) : QObject(parent) {}

QUrl DialogHost::dialogUrl(const QString& kind) {
  // A slash marks a path below the module: "views/home/AccountDialog" gives
  // qrc:/Norvane/views/home/AccountDialog.qml, while "YesNoAlertDialog" falls through to
  // qrc:/Norvane/views/widgets/YesNoAlertDialog.qml.
  if (kind.contains(QLatin1Char('/'))) return QUrl(QStringLiteral("qrc:/Norvane/%1.qml").arg(kind));
  return QUrl(QStringLiteral("qrc:/Norvane/views/widgets/%1.qml").arg(kind));
}

QUrl DialogHost::contentUrl(const QUrl& content) {
  // An empty URL must stay empty, or it would turn into a path ending in "views/.qml".
  if (content.isEmpty() || !content.isRelative()) return content;
  return QUrl(QStringLiteral("qrc:/Norvane/views/%1.qml").arg(content.path()));
}

int DialogHost::open(const QString& kind, const QVariantMap& properties, Actions actions) {
  const int id = m_nextId++;
  // Listed before any signal goes out, so a slot that asks isOpen or topKind already sees the new
  // dialog.
  m_open.append(Entry{id, kind, std::move(actions)});
  emit dialogsChanged();
  QVariantMap shown = properties;
  const auto content = shown.find(QStringLiteral("contentSource"));
  if (content != shown.end()) *content = contentUrl(content->toUrl());
  emit opened(id, dialogUrl(kind), shown);
  return id;
}

bool DialogHost::isOpen(int id) const {
  return std::any_of(m_open.cbegin(), m_open.cend(), [id](const Entry& e) { return e.id == id; });
}

QStringList DialogHost::openKinds() const {
  QStringList kinds;
  for (const Entry& e : m_open) kinds.append(e.kind);
  return kinds;
}

void DialogHost::close(int id) {
  auto it = std::find_if(m_open.begin(), m_open.end(), [id](const Entry& e) { return e.id == id; });
  if (it == m_open.end()) return;
  m_open.erase(it);
  emit dialogsChanged();
  emit closeRequested(id);
}

void DialogHost::finish(int id, int result) {
  auto it = std::find_if(m_open.begin(), m_open.end(), [id](const Entry& e) { return e.id == id; });
  if (it == m_open.end()) return;
  // The actions are moved into a local because erase destroys the entry, and because an action
  // that opens another dialog changes m_open while it runs.
  const Actions actions = std::move(it->actions);
  m_open.erase(it);
  emit dialogsChanged();
  // The dialog is gone from the screen before its action runs (an action may open the next one).
  emit closeRequested(id);
  switch (static_cast<Result>(result)) {
    case Confirmed:
      if (actions.onConfirm) actions.onConfirm();
      break;
    case Declined:
      if (actions.onDecline) actions.onDecline();
      break;
    case Dismissed:
      if (actions.onDismiss) actions.onDismiss();
      break;
  }
}

void DialogHost::showToast(const QString& text, qreal bottomPadding, qreal width) {
  m_lastToast = text;
  emit toastRequested(text, bottomPadding, width);
}
