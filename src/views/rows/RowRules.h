#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "blocs/content/ContentState.h"
#include "views/rows/RecordRefs.h"

class ContentBloc;
class MyApp;

// What the row controls (category, channel and guide rows) show and check, kept out of the QML:
// the names of the pseudo-categories, the per-category counts, the guide line texts and the
// parental check that stands before a row's action.
namespace rows {

// Text key of a pseudo-category's name; empty for a category of the catalogue (it shows its title).
QString categoryLabelKey(const QString& categoryId);

// Items of one kind per category row, counted in one pass over the catalogue.
struct CategoryCounts {
  int all = 0;
  int watched = 0;
  int inProgress = 0;
  int liked = 0;
  QHash<QString, int> byCategory;
  int count(const QString& categoryId) const;
};
// `contentsType` is the page's kind ("movie", "series", "channel"); any other counts nothing.
// With `archiveOnly` only channels with an archive count.
CategoryCounts countCategories(const ContentState& state, const QString& contentsType, bool archiveOnly);

// The guide line: start " - " end in the user's time format, then the decoded title.
QString programLine(const ProgramModel& program, const QString& startText, const QString& stopText);

}  // namespace rows

// The rules above for QML, with the counts cached per catalogue state.
class RowRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Changes whenever the counts may have changed; the rows read it in their count binding.
  Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

 public:
  using QObject::QObject;

  int revision() const { return m_revision; }

  Q_INVOKABLE static QString categoryLabelKey(const QString& categoryId) { return rows::categoryLabelKey(categoryId); }
  Q_INVOKABLE int categoryCount(MyApp* app, const QString& categoryId, const QString& contentsType, bool archiveOnly);
  // Times in the user's format (taken from `app`'s settings; 24-hour without an app).
  Q_INVOKABLE static QString programLine(MyApp* app, const ProgramRef& program);
  // The catch-up mark on channel rows is a user setting.
  Q_INVOKABLE static bool showArchiveIcon();

 signals:
  void revisionChanged();

 private:
  void watch(ContentBloc* bloc);
  void invalidate();

  QPointer<ContentBloc> m_bloc;
  QMetaObject::Connection m_blocConnection;
  QHash<QString, rows::CategoryCounts> m_counts;  // by kind and archive flag
  int m_revision = 0;
};
