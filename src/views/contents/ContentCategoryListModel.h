#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <vector>

#include "models/CategoryModel.h"

// The category column of the movie and series pages: the categories shown (pseudo-categories
// included, hidden ones left out, in the user's order, filtered by the category filter) with the
// number of items each would show.
class ContentCategoryListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the contents page's controller owns its models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    // What the row shows: the localized name of a pseudo-category, else the title.
    LabelRole,
    PseudoRole,
    AdultRole,
    // The record itself, for the row control (its PIN check and count).
    RefRole,
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(m_categories.size()); }
  const QList<CategoryPtr>& categories() const { return m_categories; }
  CategoryPtr at(int row) const { return row >= 0 && row < m_categories.size() ? m_categories[row] : nullptr; }

  // The localized name of a pseudo-category id, or `title` for any other category.
  static QString label(const QString& id, const QString& title);

  // A new list resets the model; the same records in the same order keep it (and its delegates).
  // The rows' counts are the row control's (RowRules.categoryCount).
  void setCategories(QList<CategoryPtr> categories);

 signals:
  void countChanged();

 private:
  QList<CategoryPtr> m_categories;
};
