#include "models/CategoryModel.h"

#include "models/RecordReader.h"

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<CategoryModel>();
  record->id = r.textForm(QLatin1StringView("id"));
  record->title = r.title(QLatin1StringView("title"));
  return record;
}

std::shared_ptr<CategoryModel> CategoryModel::make(QString id, QString title) {
  auto record = std::make_shared<CategoryModel>();
  record->id = std::move(id);
  record->title = std::move(title);
  return record;
}
