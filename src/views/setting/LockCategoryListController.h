#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include "models/CategoryModel.h"
#include "shared/utils/ContentsType.h"
#include "views/setting/SettingPanelController.h"

// Rows of the hidden-category panel: each category with whether it is hidden. A toggle changes one
// row's mark (dataChanged), never the list.
class LockCategoryModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role { TitleRole = Qt::UserRole + 1, CheckedRole, CategoryIdRole };

  using QAbstractListModel::QAbstractListModel;

  void reset(QList<CategoryPtr> categories, const QStringList& hidden);
  void setHidden(const QStringList& hidden);
  const QList<CategoryPtr>& categories() const { return m_categories; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<CategoryPtr> m_categories;
  QStringList m_hidden;
};

// The hidden-category panel of one kind (channel, movie or series) for the selected playlist: the
// catalogue's categories of that kind without the program's own ones ("all", "recent",
// "continue-watching", "favorites"), checked when hidden. OK hands the list to the catalogue state
// holder, which stores it and publishes it so that every screen leaves those categories out at once.
class LockCategoryListController : public SettingPanelController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString contentsType READ contentsType WRITE setContentsType NOTIFY contentsTypeChanged)
  Q_PROPERTY(QAbstractListModel* model READ model CONSTANT)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  // The categories the panel offers: `categories` without the pseudo-categories.
  static QList<CategoryPtr> offered(const QList<CategoryPtr>& categories);
  // Removes `id` from `hidden` when it is there, else appends it.
  static QStringList toggled(QStringList hidden, const QString& id);

  explicit LockCategoryListController(QObject* parent = nullptr);

  QString contentsType() const { return m_typeName; }
  void setContentsType(const QString& type);
  QAbstractListModel* model() { return &m_model; }
  int count() const { return int(m_model.categories().size()); }
  QStringList hidden() const { return m_hidden; }

  Q_INVOKABLE void load();
  // Arrow Up and Down move the selection (within the list), Enter and Space toggle its row.
  Q_INVOKABLE bool handleKey(int key);
  // A click on a row.
  Q_INVOKABLE void toggle(int row);
  Q_INVOKABLE void ok() override;

 signals:
  void contentsTypeChanged();
  void countChanged();

 protected:
  void appSet() override { load(); }

 private:
  ContentsType type() const;

  QString m_typeName;
  LockCategoryModel m_model;
  QStringList m_hidden;
};
