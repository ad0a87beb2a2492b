/*
 * Turns a language choice into two published states with the store call between them; each state
 * is a changed copy, so fields that are not named carry over.
 */
#include "blocs/localization/LocalizationBloc.h"

LocalizationState LocalizationState::withStatus(LocalizationProcessStatus status) const {
  LocalizationState next = *this;
  next.m_status = status;
  return next;
}

LocalizationState LocalizationState::withSelectedCode(QString code) const {
  LocalizationState next = *this;
  next.m_selectedCode = std::move(code);
  return next;
}

LocalizationBloc::LocalizationBloc(QObject* parent) : Bloc<LocalizationState>(LocalizationState(), parent) {}

bool LocalizationBloc::selectLanguage(const QString& code) {
  // "pt_BR" is stored and published as "pt_br", a form AppLocalizations::resolve() accepts.
  const QString lower = code.toLower();
  publish(state().withStatus(LocalizationProcessStatus::SELECT));
  // Without a store this is false, yet SELECTED is still published below.
  const bool kept = m_store && m_store(lower);
  publish(state().withStatus(LocalizationProcessStatus::SELECTED).withSelectedCode(lower));
  return kept;
}
