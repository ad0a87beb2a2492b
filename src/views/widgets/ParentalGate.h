#pragma once

#include <QList>
#include <QString>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"

// The one decision whether opening or playing an item asks for the parental PIN: its category or its
// own title is adult. Every path that opens or plays an item (lists, search, latest, continue
// watching, favourites, previous/next, automatic play) asks here, so a plainly titled item of an adult
// category is guarded wherever it is reached from.
namespace parental {

bool needsPin(const QString& categoryTitle, const QString& itemTitle);

// The title of the category with `categoryId` among `categories` (empty when there is none).
QString categoryTitle(const QList<CategoryPtr>& categories, const QString& categoryId);

// An item of the catalogue, with the category list of its kind (movie, series or channel categories).
bool needsPin(const QList<CategoryPtr>& categories, const ContentModel& item);
bool needsPin(const QList<CategoryPtr>& categories, const ChannelModel& channel);

}  // namespace parental
