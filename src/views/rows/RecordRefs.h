/*
 * Wraps catalogue record pointers in small value types that QML can read and pass back to C++. The
 * five types follow one pattern: a public pointer, getters that read through it at the moment of
 * the call, and equality by pointer. The pointer is not a property, so QML sees the getters while
 * C++ takes the record from the reference it is handed. Nothing is copied out of a record or
 * cached, and C++ code must test the pointer before using it.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QMetaType>
#include <QString>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/EpisodModel.h"
#include "models/ProgramModel.h"

// Catalogue records as QML sees them. A reference holds the record itself (records have identity and
// change in place), so a row reads its current marks and hands the very record back to C++: list
// models put one in a role (`QVariant::fromValue(ChannelRef{channel})`) and a row passes it on to its
// controller. An empty reference reads as empty texts and cleared flags.

struct CategoryRef {
  // A gadget has no signals, so a change made inside a record is not announced through its
  // reference. Views need another trigger to read again, such as a model update or the revision
  // counter in RowRules.
  Q_GADGET
  QML_VALUE_TYPE(categoryRef)
  Q_PROPERTY(bool valid READ valid)
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString title READ title)

 public:
  // May be null, as in a default-constructed reference; the getters test it on each call.
  CategoryPtr record;
  bool valid() const { return record != nullptr; }
  QString id() const { return record ? record->id : QString(); }
  QString title() const { return record ? record->title : QString(); }
  // Compares identity, not content. Two records with the same id but separate objects differ, as
  // after a catalogue reload that builds new ones, while two empty references are equal.
  bool operator==(const CategoryRef& other) const { return record == other.record; }
};

// The flags are read from the record on each call, so a channel liked after the reference was made
// reads as liked through it.
struct ChannelRef {
  Q_GADGET
  QML_VALUE_TYPE(channelRef)
  Q_PROPERTY(bool valid READ valid)
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString title READ title)
  Q_PROPERTY(QString icon READ icon)
  Q_PROPERTY(QString categoryId READ categoryId)
  Q_PROPERTY(bool tvArchived READ tvArchived)
  Q_PROPERTY(bool liked READ liked)
  Q_PROPERTY(bool watched READ watched)

 public:
  ChannelPtr record;
  bool valid() const { return record != nullptr; }
  QString id() const { return record ? record->id : QString(); }
  QString title() const { return record ? record->title : QString(); }
  QString icon() const { return record ? record->icon : QString(); }
  QString categoryId() const { return record ? record->categoryId : QString(); }
  bool tvArchived() const { return record && record->tvArchived; }
  bool liked() const { return record && record->liked; }
  bool watched() const { return record && record->watched; }
  // A changed mark leaves the references equal, so comparing an old and a new reference does not
  // reveal that liked or watched was switched.
  bool operator==(const ChannelRef& other) const { return record == other.record; }
};

// Carries the programme's raw fields. The title has to be decoded and the timestamps formatted
// before display, which RowRules::programLine does for the guide rows.
struct ProgramRef {
  Q_GADGET
  QML_VALUE_TYPE(programRef)
  Q_PROPERTY(bool valid READ valid)
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString title READ title)
  Q_PROPERTY(QString startTimestamp READ startTimestamp)
  Q_PROPERTY(QString stopTimestamp READ stopTimestamp)
  Q_PROPERTY(QString description READ description)
  Q_PROPERTY(bool hasArchive READ hasArchive)

 public:
  ProgramPtr record;
  bool valid() const { return record != nullptr; }
  QString id() const { return record ? record->id : QString(); }
  QString title() const { return record ? record->title : QString(); }  // base64, as received
  // Passed on as text, exactly as the record holds it; an empty reference gives an empty string,
  // not a zero time.
  QString startTimestamp() const { return record ? record->startTimestamp : QString(); }
  QString stopTimestamp() const { return record ? record->stopTimestamp : QString(); }
  QString description() const { return record ? record->description : QString(); }
  // An empty reference counts as having no recording, so a caller needs no separate valid check
  // before offering playback.
  bool hasArchive() const { return record && record->hasArchive; }
  bool operator==(const ProgramRef& other) const { return record == other.record; }
};

// Has no category of its own; seriesId is the link to the parent.
struct EpisodRef {
  Q_GADGET
  QML_VALUE_TYPE(episodRef)
  Q_PROPERTY(bool valid READ valid)
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString seriesId READ seriesId)
  Q_PROPERTY(QString title READ title)
  Q_PROPERTY(QString icon READ icon)
  Q_PROPERTY(QString season READ season)
  Q_PROPERTY(bool liked READ liked)
  Q_PROPERTY(bool watched READ watched)
  Q_PROPERTY(double progress READ progress)

 public:
  EpisodPtr record;
  bool valid() const { return record != nullptr; }
  QString id() const { return record ? record->id : QString(); }
  QString seriesId() const { return record ? record->seriesId : QString(); }
  QString title() const { return record ? record->title : QString(); }
  QString icon() const { return record ? record->icon : QString(); }
  QString season() const { return record ? record->season : QString(); }
  bool liked() const { return record && record->liked; }
  bool watched() const { return record && record->watched; }
  // An empty reference gives 0.0, the same as a record not begun, so valid is what tells the two
  // apart.
  double progress() const { return record ? record->progress : 0.0; }
  bool operator==(const EpisodRef& other) const { return record == other.record; }
};

// Serves movies and series alike, since both lists in the content state hold ContentPtr. The
// reference does not say which kind it holds, so the caller has to know that from its page.
struct ContentRef {
  Q_GADGET
  QML_VALUE_TYPE(contentRef)
  Q_PROPERTY(bool valid READ valid)
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString categoryId READ categoryId)
  Q_PROPERTY(QString title READ title)
  Q_PROPERTY(QString icon READ icon)
  Q_PROPERTY(bool liked READ liked)
  Q_PROPERTY(bool watched READ watched)
  Q_PROPERTY(double progress READ progress)

 public:
  ContentPtr record;
  bool valid() const { return record != nullptr; }
  QString id() const { return record ? record->id : QString(); }
  QString categoryId() const { return record ? record->categoryId : QString(); }
  QString title() const { return record ? record->title : QString(); }
  QString icon() const { return record ? record->icon : QString(); }
  bool liked() const { return record && record->liked; }
  bool watched() const { return record && record->watched; }
  double progress() const { return record ? record->progress : 0.0; }
  bool operator==(const ContentRef& other) const { return record == other.record; }
};

// These have to stand at global scope and after the full definitions, because the macro
// specialises a Qt template for a complete type.
Q_DECLARE_METATYPE(CategoryRef)
Q_DECLARE_METATYPE(ChannelRef)
Q_DECLARE_METATYPE(ProgramRef)
Q_DECLARE_METATYPE(EpisodRef)
Q_DECLARE_METATYPE(ContentRef)
