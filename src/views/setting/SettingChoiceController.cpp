/*
 * Serves five settings panels from one set of tables: choicesOf gives the rows, keyOf the storage
 * key and defaultOf the fallback value. load turns the stored string into the current choice and a
 * starting selection, choose changes the choice in memory, and ok writes it or, for the language,
 * switches to it. The selection counts keyboard positions, not entries, so it can rest where there
 * is no row. A new kind needs its case in all three tables.
 */
#include "views/setting/SettingChoiceController.h"

#include <algorithm>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/StorageRepository.h"
#include "views/shell/MyApp.h"

namespace {

// Fills the key of a translated label and leaves the fixed text empty; fixed below does the
// reverse.
SettingChoiceController::Choice keyed(const char* key, const char* value, int position) {
  return {QString::fromLatin1(key), QString(), QString::fromLatin1(value), position};
}

SettingChoiceController::Choice fixed(const char* label, const char* value, int position) {
  return {QString(), QString::fromLatin1(label), QString::fromLatin1(value), position};
}

}  // namespace

SettingChoiceController::SettingChoiceController(QObject* parent) : SettingPanelController(parent) {}

QList<SettingChoiceController::Choice> SettingChoiceController::choicesOf(Kind kind) {
  switch (kind) {
    case Language: {
      QList<Choice> list;
      int position = 0;
      for (const QString& code : AppLocalizations::languageChoices()) {
        list.append({QString(), AppLocalizations::languageName(code), code, position});
        ++position;
      }
      return list;
    }
    case TimeFormat:
      return {keyed("hour_format_12", "12-hour", 0), keyed("hour_format_24", "24-hour", 1)};
    case Automatic:
      return {keyed("auto_update_everytime", "0", 0), keyed("auto_update_everyday", "1", 1),
              keyed("auto_update_2day", "2", 2)};
    case LiveSort:
      // Positions 0..2 hold no entry: the selection starts above the three rows.
      return {keyed("string_default", "default", 3), keyed("sort_a_z", "a-z", 4), keyed("sort_z_a", "z-a", 5)};
    case StreamFormat:
      return {keyed("string_default", "0", 0), fixed("MPEGTS(.ts)", "1", 1), fixed("HLS(.m3u8)", "2", 2)};
  }
  return {};
}

QString SettingChoiceController::keyOf(Kind kind) {
  switch (kind) {
    case Language:
      return QStringLiteral("language-code");
    case TimeFormat:
      return QStringLiteral("time-format");
    case Automatic:
      return QStringLiteral("content-update-period");
    case LiveSort:
      return QStringLiteral("sort-channel-type");
    case StreamFormat:
      return QStringLiteral("stream-format");
  }
  return {};
}

// Apart from the language's, each default is also the value of an entry in choicesOf, where load
// looks it up to place the selection. Change the two together.
QString SettingChoiceController::defaultOf(Kind kind) {
  switch (kind) {
    case Language:
      return QString();  // no language chosen
    case TimeFormat:
      return QStringLiteral("12-hour");
    case Automatic:
      return QStringLiteral("1");
    case LiveSort:
      return QStringLiteral("default");
    case StreamFormat:
      return QStringLiteral("0");
  }
  return {};
}

// Live sort has its entries at 3 to 5 and stream format at 0 to 2, yet both walk six positions, so
// the number of entries would be too small here.
int SettingChoiceController::positionCountOf(Kind kind) {
  switch (kind) {
    case LiveSort:
    case StreamFormat:
      return 6;
    default:
      return int(choicesOf(kind).size());
  }
}

void SettingChoiceController::setKind(Kind kind) {
  // A fresh panel already has the kind TimeFormat, so setting that kind stops here and its load is
  // left to appSet.
  if (m_kind == kind) return;
  m_kind = kind;
  emit kindChanged();
  load();
}

QVariantList SettingChoiceController::entries() const {
  QVariantList list;
  for (const Choice& choice : choicesOf(m_kind)) {
    list.append(QVariantMap{{QStringLiteral("labelKey"), choice.labelKey},
                            {QStringLiteral("fixedLabel"), choice.fixedLabel},
                            {QStringLiteral("value"), choice.value},
                            {QStringLiteral("position"), choice.position}});
  }
  return list;
}

int SettingChoiceController::initialTopPosition() const {
  // Selection 5 still shows the list from its start; selection 8 puts row 5 at the top, with three
  // rows above the selected one.
  return selection() > 5 ? selection() - 3 : 0;
}

void SettingChoiceController::setChoice(const QString& value) {
  if (m_choice == value) return;
  m_choice = value;
  emit currentChoiceChanged();
}

void SettingChoiceController::load() {
  const StorageRepository* store = servicesOf(app()).storage;
  const QString stored = store ? store->getCoreData(keyOf(m_kind)) : QString();
  const QList<Choice> choices = choicesOf(m_kind);
  // A stored value that is none of the entries counts as nothing stored.
  const Choice* match = nullptr;
  // A language code stored in another letter case still matches, and the choice then takes the
  // entry's spelling. match points into choices, so that list must outlive it.
  for (const Choice& choice : choices) {
    const bool same =
        m_kind == Language ? choice.value.compare(stored, Qt::CaseInsensitive) == 0 : choice.value == stored;
    if (!stored.isEmpty() && same) match = &choice;
  }
  if (m_kind == Language) {
    // With no language stored, neither a choice nor a selection.
    setChoice(match ? match->value : QString());
    select(match ? match->position : -1);
    return;
  }
  setChoice(match ? match->value : defaultOf(m_kind));
  int start = 0;
  // These two start on the row of the current choice: for the refresh period a stored "2" selects
  // position 2, and nothing stored gives the default "1" and position 1. The other kinds keep 0.
  if (m_kind == TimeFormat || m_kind == Automatic) {
    for (const Choice& choice : choices)
      if (choice.value == m_choice) start = choice.position;
  }
  select(start);
}

bool SettingChoiceController::handleKey(int key) {
  if (handleButtonKey(key, positionCount() - 1)) return true;
  switch (key) {
    case Qt::Key_Down:
      // In the live sort, which starts at 0, three presses of Down reach the first entry at 3, and
      // Down from 5 goes to OK.
      if (selection() + 1 >= positionCount())
        selectButton(OkButton);
      else
        select(selection() < 0 ? 0 : selection() + 1);
      return true;
    case Qt::Key_Up:
      select(std::max(selection() - 1, 0));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      choose(selection());
      return true;
    default:
      return false;
  }
}

void SettingChoiceController::choose(int position) {
  for (const Choice& choice : choicesOf(m_kind)) {
    // Positions are compared, not list indexes: in the live sort, position 4 is the second entry,
    // "a-z".
    if (choice.position == position) {
      setChoice(choice.value);
      return;
    }
  }
  // A position without an entry changes nothing.
}

void SettingChoiceController::ok() {
  if (m_kind == Language) {
    // OK without a chosen language does nothing; the dialog stays open.
    if (m_choice.isEmpty() || !app()) return;
    // The language is in force for this run even when the store refused it; the user hears that
    // it will not be kept.
    const bool kept = app()->localizationBloc()->selectLanguage(m_choice);
    // The dialog closes as confirmed in both cases; only the notice depends on the store.
    closeConfirmed();
    if (!kept) tellNotSaved();
    return;
  }
  // The live sort stores the sort alone: the catch-up mark on channel rows is a separate matter.
  StorageRepository* store = servicesOf(app()).storage;
  // A missing store counts as a failed save.
  closeIfSaved(store && store->saveCoreData(keyOf(m_kind), m_choice));
}
