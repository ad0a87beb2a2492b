/*
 * Derives each new catalogue state by copying the current one and replacing members in the copy,
 * so a state already handed out keeps its own lists and selections. Copies stay cheap because Qt's
 * lists and strings share their data until one is modified. The records are shared as well: a
 * change made inside a record shows in every state that holds it.
 */
#include "blocs/content/ContentState.h"

// The value is taken by value and moved in, so a caller passing a temporary or a moved list copies
// no elements. Calls chain, each working on the previous result.
#define NV_WITH(Name, Type, member)                         \
  ContentState ContentState::with##Name(Type value) const { \
    ContentState next(*this);                               \
    next.member = std::move(value);                         \
    return next;                                            \
  }

// For Programs, an empty list still counts as present; only nullopt makes hasPrograms() false.
NV_WITH(Status, ContentProcessStatus, m_status)
NV_WITH(MovieCategories, QList<CategoryPtr>, m_movieCategories)
NV_WITH(SeriesCategories, QList<CategoryPtr>, m_seriesCategories)
NV_WITH(ChannelCategories, QList<CategoryPtr>, m_channelCategories)
NV_WITH(Movies, QList<ContentPtr>, m_movies)
NV_WITH(Series, QList<ContentPtr>, m_series)
NV_WITH(Channels, QList<ChannelPtr>, m_channels)
NV_WITH(CategoryFilter, QString, m_categoryFilter)
NV_WITH(SelectedChannelCategoryIndex, int, m_selectedChannelCategoryIndex)
NV_WITH(SelectedChannelIndex, int, m_selectedChannelIndex)
NV_WITH(Programs, std::optional<QList<ProgramPtr>>, m_programs)
NV_WITH(SelectedProgramIndex, int, m_selectedProgramIndex)

#undef NV_WITH

ContentState ContentState::withLists(QList<CategoryPtr> movieCategories, QList<CategoryPtr> seriesCategories,
                                     QList<CategoryPtr> channelCategories, QList<ContentPtr> movies,
                                     QList<ContentPtr> series, QList<ChannelPtr> channels) const {
  // Search text, selection indices, programmes and hidden categories carry over. Several
  // parameters share a type, so swapped arguments would still compile.
  ContentState next(*this);
  next.m_movieCategories = std::move(movieCategories);
  next.m_seriesCategories = std::move(seriesCategories);
  next.m_channelCategories = std::move(channelCategories);
  next.m_movies = std::move(movies);
  next.m_series = std::move(series);
  next.m_channels = std::move(channels);
  return next;
}

QStringList ContentState::lockedCategories(ContentsType type) const {
  switch (type) {
    case ContentsType::movie:
      return m_lockedMovieCategories;
    case ContentsType::series:
      return m_lockedSeriesCategories;
    case ContentsType::channel:
      return m_lockedChannelCategories;
    default:
      return {};
  }
}

// Whole ids are compared, case included: with "7" and "12" hidden, "12" is locked but "1" is not.
bool ContentState::isCategoryLocked(ContentsType type, const QString& categoryId) const {
  // An empty id is an empty item of a stored list, never a category.
  return !categoryId.isEmpty() && lockedCategories(type).contains(categoryId);
}

ContentState ContentState::withLockedCategories(ContentsType type, QStringList ids) const {
  ContentState next(*this);
  switch (type) {
    case ContentsType::movie:
      next.m_lockedMovieCategories = std::move(ids);
      break;
    case ContentsType::series:
      next.m_lockedSeriesCategories = std::move(ids);
      break;
    case ContentsType::channel:
      next.m_lockedChannelCategories = std::move(ids);
      break;
    // The copy goes back unchanged and compares equal to this state.
    default:
      break;
  }
  return next;
}

// Order counts in the lists: hidden ids "7", "12" differ from "12", "7". Setting a flag inside a
// record changes nothing here, so only a different status tells such states apart.
bool ContentState::operator==(const ContentState& other) const {
  // QList compares shared_ptr elements, that is record identity; lists sharing their data compare
  // at once.
  return m_status == other.m_status && m_selectedChannelCategoryIndex == other.m_selectedChannelCategoryIndex &&
         m_selectedChannelIndex == other.m_selectedChannelIndex && m_movieCategories == other.m_movieCategories &&
         m_seriesCategories == other.m_seriesCategories && m_channelCategories == other.m_channelCategories &&
         m_movies == other.m_movies && m_series == other.m_series && m_channels == other.m_channels &&
         m_lockedMovieCategories == other.m_lockedMovieCategories &&
         m_lockedSeriesCategories == other.m_lockedSeriesCategories &&
         m_lockedChannelCategories == other.m_lockedChannelCategories;
}
