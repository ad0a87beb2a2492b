/*
 * Connects a search field with the object that holds its filter. The same three-way choice governs
 * reading in startText and writing in edited: callback mode comes first, then the episode bloc for
 * "episod", then the content bloc for any other type. Separately, follow watches the content
 * bloc's filter so the field can be told when it becomes empty.
 */
#include "views/widgets/SearchViewController.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "views/shell/MyApp.h"

SearchViewController::SearchViewController(QObject* parent) : QObject(parent) {}

void SearchViewController::setApp(MyApp* app) {
  if (app == m_app) return;
  m_app = app;
  // Must come after m_app is set, since follow finds the bloc through it.
  follow();
  emit appChanged();
}

void SearchViewController::follow() {
  // Drops the link to the previous app's bloc first, so with a null app nothing is followed any
  // more.
  disconnect(m_following);
  ContentBloc* bloc = contentBloc();
  if (!bloc) return;
  // Starts from the present filter, so only later changes count as emptying.
  m_seenFilter = bloc->state().categoryFilter();
  m_following = connect(bloc, &ContentBloc::stateChanged, this, [this, bloc] {
    const QString filter = bloc->state().categoryFilter();
    // Only the step from text to empty counts: for the filters "", "ab", "ab", "" it is true once,
    // at the last. m_seenFilter is updated in every mode, so the comparison stays right when
    // callbackMode or contentType changes later.
    const bool emptied = filter.isEmpty() && !m_seenFilter.isEmpty();
    m_seenFilter = filter;
    if (emptied && !m_callbackMode && !servesEpisodes()) emit clearedElsewhere();
  });
}

void SearchViewController::setContentType(const QString& type) {
  if (type == m_contentType) return;
  m_contentType = type;
  emit contentTypeChanged();
}

void SearchViewController::setCallbackMode(bool on) {
  if (on == m_callbackMode) return;
  m_callbackMode = on;
  emit callbackModeChanged();
}

void SearchViewController::setInitialText(const QString& text) {
  if (text == m_initialText) return;
  m_initialText = text;
  emit initialTextChanged();
}

bool SearchViewController::servesEpisodes() const {
  return m_contentType == QStringLiteral("episod");
}

ContentBloc* SearchViewController::contentBloc() const {
  return m_app ? m_app->contentBloc() : nullptr;
}

EpisodsBloc* SearchViewController::episodsBloc() const {
  return m_app ? m_app->episodsBloc() : nullptr;
}

QString SearchViewController::startText() const {
  if (m_callbackMode) return m_initialText;
  if (servesEpisodes()) {
    EpisodsBloc* bloc = episodsBloc();
    return bloc ? bloc->state().searchTitle() : QString();
  }
  ContentBloc* bloc = contentBloc();
  return bloc ? bloc->state().categoryFilter() : QString();
}

void SearchViewController::edited(const QString& text) {
  if (m_callbackMode) {
    emit callbackRequested(text);
    return;
  }
  if (servesEpisodes()) {
    if (EpisodsBloc* bloc = episodsBloc()) bloc->searchTitle(text);
    return;
  }
  if (ContentBloc* bloc = contentBloc()) bloc->searchTitle(text);
}
