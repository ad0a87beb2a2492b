#pragma once

#include <QObject>

// The row a track dialog has checked, shared between the dialog's body (which sets it) and the
// chooser (which reads it when OK closes the dialog). -1 while no row is checked.
class TrackChoice : public QObject {
  Q_OBJECT
  Q_PROPERTY(int checked READ checked WRITE setChecked NOTIFY checkedChanged)

 public:
  explicit TrackChoice(int checked, QObject* parent = nullptr) : QObject(parent), m_checked(checked) {}
  int checked() const { return m_checked; }
  void setChecked(int checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    emit checkedChanged();
  }

 signals:
  void checkedChanged();

 private:
  int m_checked = -1;
};
