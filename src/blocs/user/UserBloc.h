#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QMetaType>
#include <QObject>
#include <QString>

#include "blocs/common/BlocBase.h"

enum class UserProcessStatus { INIT, EXPIRE_UPDATE, EXPIRE_UPDATED };

// Subscription end of the logged-in panel account, in seconds since 1970 as the panel sent it;
// empty when the panel gave none.
class UserState {
  Q_GADGET
  Q_PROPERTY(int status READ statusValue)
  Q_PROPERTY(QString expireAt READ expireAt)

 public:
  UserProcessStatus status() const { return m_status; }
  int statusValue() const { return static_cast<int>(m_status); }
  QString expireAt() const { return m_expireAt; }

  UserState withStatus(UserProcessStatus status) const;
  UserState withExpireAt(QString expireAt) const;

  bool operator==(const UserState& other) const { return m_status == other.m_status && m_expireAt == other.m_expireAt; }
  bool operator!=(const UserState& other) const { return !(*this == other); }

 private:
  UserProcessStatus m_status = UserProcessStatus::INIT;
  QString m_expireAt;
};

Q_DECLARE_METATYPE(UserState)

// UserExpiredUpdate: publish EXPIRE_UPDATE, wait 50 ms, publish EXPIRE_UPDATED with the new end.
class UserBloc : public Bloc<UserState> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("created by the application root")
  Q_PROPERTY(UserState state READ state NOTIFY stateChanged)
  Q_PROPERTY(QString expireAt READ expireAt NOTIFY stateChanged)

 public:
  explicit UserBloc(QObject* parent = nullptr);

  QString expireAt() const { return state().expireAt(); }

  Q_INVOKABLE void updateExpired(const QString& expireAt);

 private:
  QCoro::Task<> onUserExpiredUpdate(QString expireAt);
};
