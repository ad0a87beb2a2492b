#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>

#include "repositories/PageContext.h"

// The window's modal layer as seen from C++: services and controllers open dialogs and toasts here,
// the root's DialogLayer draws them, and the QML reports back how each dialog ended. Actions run in
// C++ after the dialog has been closed.
class DialogHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the application root owns the dialog layer")
  Q_PROPERTY(int openCount READ openCount NOTIFY dialogsChanged)
  Q_PROPERTY(QString topKind READ topKind NOTIFY dialogsChanged)
  Q_PROPERTY(QString lastToast READ lastToast NOTIFY toastRequested)

 public:
  // How a dialog ended: its positive button (Yes, OK, a right PIN, Reload), its negative button
  // (No, CANCEL, Exit), or any other closing (a click outside, Escape, closed by the program).
  enum Result { Confirmed, Declined, Dismissed };
  Q_ENUM(Result)

  using Actions = PageContext::DialogActions;

  explicit DialogHost(QObject* parent = nullptr);

  // `kind` names the dialog's QML file: a shared one by its name ("YesNoAlertDialog"), others by
  // their path below the module ("views/home/AccountDialog"). Returns the dialog's id.
  // A "contentSource" (the body of an alert dialog) given by name below views/ ("widgets/PinCodeWidget")
  // is resolved here: the services name the contents they ask for and leave the files to the views.
  int open(const QString& kind, const QVariantMap& properties, Actions actions = {});
  // Closes a dialog from the program; no action runs.
  Q_INVOKABLE void close(int id);
  bool isOpen(int id) const;
  void showToast(const QString& text, qreal bottomPadding, qreal width);

  // Reported by the dialog's QML when it ends; unknown or already finished ids are ignored.
  Q_INVOKABLE void finish(int id, int result);

  Q_INVOKABLE static QUrl dialogUrl(const QString& kind);
  // The file of a dialog content named below views/; an address is kept as it is.
  static QUrl contentUrl(const QUrl& content);

  int openCount() const { return static_cast<int>(m_open.size()); }
  QString topKind() const { return m_open.isEmpty() ? QString() : m_open.last().kind; }
  QStringList openKinds() const;
  QString lastToast() const { return m_lastToast; }

 signals:
  void opened(int id, const QUrl& source, const QVariantMap& properties);
  void closeRequested(int id);
  void toastRequested(const QString& text, qreal bottomPadding, qreal width);
  void dialogsChanged();

 private:
  struct Entry {
    int id;
    QString kind;
    Actions actions;
  };

  QList<Entry> m_open;
  int m_nextId = 1;
  QString m_lastToast;
};
