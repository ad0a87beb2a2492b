/*
 * Lets the user mark categories of one kind as hidden and hands the marks over on OK. load fills
 * the model with the offered categories and takes the current hidden ids into m_hidden, the
 * working copy. toggle changes that copy and passes it to the model, which keeps its own and
 * refreshes the rows that differ. Nothing is handed over before ok, so a load in between drops
 * unsaved marks.
 */
#include "views/setting/LockCategoryListController.h"

#include <algorithm>

#include "repositories/StorageRepository.h"
#include "views/shell/MyApp.h"

void LockCategoryModel::reset(QList<CategoryPtr> categories, const QStringList& hidden) {
  beginResetModel();
  m_categories = std::move(categories);
  m_hidden = hidden;
  endResetModel();
}

void LockCategoryModel::setHidden(const QStringList& hidden) {
  const QStringList before = m_hidden;
  // The new list is in place before a signal goes out, because a view may call data from within
  // dataChanged.
  m_hidden = hidden;
  for (int row = 0; row < m_categories.size(); ++row) {
    const QString& id = m_categories[row]->id;
    if (before.contains(id) != m_hidden.contains(id)) emit dataChanged(index(row), index(row), {CheckedRole});
  }
}

int LockCategoryModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a row, and rows of a flat list have no children.
  return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant LockCategoryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_categories.size()) return {};
  const CategoryModel& category = *m_categories[index.row()];
  switch (role) {
    case TitleRole:
      return category.title;
    case CheckedRole:
      return m_hidden.contains(category.id);
    case CategoryIdRole:
      return category.id;
    default:
      return {};
  }
}

QHash<int, QByteArray> LockCategoryModel::roleNames() const {
  return {{TitleRole, "title"}, {CheckedRole, "checked"}, {CategoryIdRole, "categoryId"}};
}

LockCategoryListController::LockCategoryListController(QObject* parent) : SettingPanelController(parent) {}

QList<CategoryPtr> LockCategoryListController::offered(const QList<CategoryPtr>& categories) {
  QList<CategoryPtr> list;
  list.reserve(categories.size());
  for (const CategoryPtr& category : categories)
    if (category && !CategoryModel::isPseudo(category->id)) list.append(category);
  return list;
}

QStringList LockCategoryListController::toggled(QStringList hidden, const QString& id) {
  if (hidden.contains(id))
    hidden.removeAll(id);
  else
    hidden.append(id);
  return hidden;
}

void LockCategoryListController::setContentsType(const QString& type) {
  if (m_typeName == type) return;
  m_typeName = type;
  emit contentsTypeChanged();
  load();
}

ContentsType LockCategoryListController::type() const {
  if (m_typeName == QLatin1String("movie")) return ContentsType::movie;
  if (m_typeName == QLatin1String("series")) return ContentsType::series;
  if (m_typeName == QLatin1String("channel")) return ContentsType::channel;
  return ContentsType::none;
}

void LockCategoryListController::load() {
  ContentBloc* content = app() ? app()->contentBloc() : nullptr;
  // Without a catalogue holder or a known kind the rows stay as they are. appSet and
  // setContentsType both come here, so the app and the kind may arrive in either order.
  if (!content || type() == ContentsType::none) return;
  const ContentState& state = content->state();
  const QList<CategoryPtr>& all = type() == ContentsType::movie    ? state.movieCategories()
                                  : type() == ContentsType::series ? state.seriesCategories()
                                                                   : state.channelCategories();
  // The state's list serves only when there is no store.
  m_hidden = servicesOf(app()).storage ? servicesOf(app()).storage->getLockedCategories(type())
                                       : state.lockedCategories(type());
  m_model.reset(offered(all), m_hidden);
  emit countChanged();
  select(count() > 0 ? 0 : -1);
}

bool LockCategoryListController::handleKey(int key) {
  if (handleButtonKey(key, count() - 1)) return true;
  switch (key) {
    case Qt::Key_Down:
      // An empty list has selection -1, so -1 + 1 >= 0 sends Down straight to OK; with five rows
      // that happens from row 4.
      if (selection() + 1 >= count())
        selectButton(OkButton);
      else
        select(selection() + 1);
      return true;
    case Qt::Key_Up:
      if (count() > 0) select(std::max(selection() - 1, 0));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      toggle(selection());
      return true;
    default:
      return false;
  }
}

void LockCategoryListController::toggle(int row) {
  // Also covers Enter in an empty list, where the selection is -1.
  if (row < 0 || row >= count()) return;
  // Only this one id changes, so hidden ids without a row here stay in the list that ok hands
  // over.
  m_hidden = toggled(m_hidden, m_model.categories()[row]->id);
  m_model.setHidden(m_hidden);
  select(row);
}

void LockCategoryListController::ok() {
  ContentBloc* content = app() ? app()->contentBloc() : nullptr;
  if (!content || type() == ContentsType::none) {
    closeIfSaved(false);
    return;
  }
  // The status is read right after this call, so lockCategories must have set it by the time it
  // returns.
  content->lockCategories(type(), m_hidden);
  // The holder publishes LOCKED only once the store took the list.
  closeIfSaved(content->state().status() == ContentProcessStatus::LOCKED);
}
