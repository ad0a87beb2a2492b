#include "blocs/user/UserBloc.h"

#include <QCoroTimer>
#include <QPointer>
#include <chrono>

UserState UserState::withStatus(UserProcessStatus status) const {
  UserState next = *this;
  next.m_status = status;
  return next;
}

UserState UserState::withExpireAt(QString expireAt) const {
  UserState next = *this;
  next.m_expireAt = std::move(expireAt);
  return next;
}

UserBloc::UserBloc(QObject* parent) : QObject(parent) {}

void UserBloc::publish(const UserState& next) {
  if (next == m_state) return;
  m_state = next;
  emit stateChanged(m_state);
}

void UserBloc::updateExpired(const QString& expireAt) {
  onUserExpiredUpdate(expireAt);
}

QCoro::Task<> UserBloc::onUserExpiredUpdate(QString expireAt) {
  QPointer<UserBloc> self(this);
  publish(m_state.withStatus(UserProcessStatus::EXPIRE_UPDATE));
  co_await QCoro::sleepFor(std::chrono::milliseconds(50));
  if (!self) co_return;
  publish(m_state.withStatus(UserProcessStatus::EXPIRE_UPDATED).withExpireAt(expireAt));
}
