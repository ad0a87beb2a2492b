#pragma once

#include <QObject>
#include <utility>

// The signal half of a state holder (templates cannot declare signals).
class BlocBase : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  // A new state was published; read it with state().
  void stateChanged();
};

// A state holder: it owns the current state, an immutable value, and publishes a new one only when
// it differs from the current one. Events are methods that start their handler at once; handlers
// are coroutines that may wait and overlap with later ones (a handler's task may be dropped: it
// keeps running until it finishes). Publication is synchronous, so the states one handler
// publishes reach listeners in the order it published them.
template <class State>
class Bloc : public BlocBase {
 public:
  explicit Bloc(State initial, QObject* parent = nullptr) : BlocBase(parent), m_state(std::move(initial)) {}

  const State& state() const { return m_state; }

 protected:
  // Makes `next` the current state and tells the listeners; false (and nothing told) when it
  // equals the current state.
  bool publish(State next) {
    if (next == m_state) return false;
    m_state = std::move(next);
    emit stateChanged();
    return true;
  }

 private:
  State m_state;
};
