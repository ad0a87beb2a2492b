#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <functional>

#include "blocs/common/BlocBase.h"

enum class LocalizationProcessStatus { INIT, SELECT, SELECTED };

// The display language chosen by the user; empty until one is chosen in this run.
class LocalizationState {
  Q_GADGET
  Q_PROPERTY(int status READ statusValue)
  Q_PROPERTY(QString selectedCode READ selectedCode)

 public:
  LocalizationProcessStatus status() const { return m_status; }
  int statusValue() const { return static_cast<int>(m_status); }
  QString selectedCode() const { return m_selectedCode; }

  LocalizationState withStatus(LocalizationProcessStatus status) const;
  LocalizationState withSelectedCode(QString code) const;

  bool operator==(const LocalizationState& other) const {
    return m_status == other.m_status && m_selectedCode == other.m_selectedCode;
  }
  bool operator!=(const LocalizationState& other) const { return !(*this == other); }

 private:
  LocalizationProcessStatus m_status = LocalizationProcessStatus::INIT;
  QString m_selectedCode;
};

Q_DECLARE_METATYPE(LocalizationState)

// SelectLanguage: lower-case the code, publish SELECT, store it as the language preference, publish
// SELECTED with the code. The application root follows the published code.
class LocalizationBloc : public Bloc<LocalizationState> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("created by the application root")
  Q_PROPERTY(LocalizationState state READ state NOTIFY stateChanged)
  Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY stateChanged)

 public:
  // Persists the chosen code (false when the store refused it); the root points it at the core
  // store's "language-code".
  using CodeStore = std::function<bool(const QString& code)>;

  explicit LocalizationBloc(QObject* parent = nullptr);

  void setCodeStore(CodeStore store) { m_store = std::move(store); }

  QString selectedCode() const { return state().selectedCode(); }

  // The language is in force at once; false when it could not be kept for the next start.
  Q_INVOKABLE bool selectLanguage(const QString& code);

 private:
  CodeStore m_store;
};
