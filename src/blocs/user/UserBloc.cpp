/*
 * Publishes an expiry update in two steps around a short timer wait; the old end stays in the
 * state during the first step.
 */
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

UserBloc::UserBloc(QObject* parent) : Bloc<UserState>(UserState(), parent) {}

void UserBloc::updateExpired(const QString& expireAt) {
  onUserExpiredUpdate(expireAt);
}

// Takes the text by value because the coroutine outlives updateExpired(), whose reference argument
// may be gone after the wait.
QCoro::Task<> UserBloc::onUserExpiredUpdate(QString expireAt) {
  QPointer<UserBloc> self(this);
  publish(state().withStatus(UserProcessStatus::EXPIRE_UPDATE));
  co_await QCoro::sleepFor(std::chrono::milliseconds(50));
  // The bloc may have been destroyed during the wait, and state() and publish() need it alive.
  if (!self) co_return;
  publish(state().withStatus(UserProcessStatus::EXPIRE_UPDATED).withExpireAt(expireAt));
}
