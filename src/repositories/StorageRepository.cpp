/*
 * Reads and writes values in two key-value stores, one shared by all playlists and one replaced
 * when a playlist is selected. Each handle is null until its init coroutine first succeeds; until
 * then reads give the default or an empty result, and writes are logged and refused. The overloads
 * without a store argument pass m_dataStore to those with one, so the reading rules exist once.
 * Writes end in save(), and both init coroutines hand their store to watch(), which merges the
 * failure signals into one report.
 */
#include "repositories/StorageRepository.h"

#include <QLoggingCategory>

#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvStore.h"
#include "shared/config/Globals.h"

Q_LOGGING_CATEGORY(lcStorage, "norvane.storage")

namespace {

// A value read where text is expected. Only foreign data holds anything else, since every writer of
// this program writes text; scalars and text lists still read as the text they stand for.
QString asText(const KvValue& value) {
  switch (value.type()) {
    case KvType::text:
      return value.toText();
    case KvType::null:
      return QString();
    case KvType::integer:
      return QString::number(value.toInteger());
    case KvType::real:
      // The shortest digits that read back as the same number: 0.1 gives "0.1", not a longer
      // expansion.
      return QString::number(value.toReal(), 'g', QLocale::FloatingPointShortest);
    case KvType::boolean:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case KvType::bigInt:
      return QString::fromLatin1(value.rawBytes());
    // Joined with the comma that splitList() cuts at, so a stored text list comes back as its
    // items.
    case KvType::textList:
      return value.toTextList().join(QLatin1Char(','));
    default:
      return QString();
  }
}

// A null store and a refused put both end in a log line and false, so the public writers need no
// check of their own. `which` only words the log.
bool save(const std::shared_ptr<KvStore>& store, const char* which, const QString& key, const KvValue& value) {
  if (!store) {
    qCWarning(lcStorage) << "cannot save" << key << "- the" << which << "store is not open";
    return false;
  }
  if (const KvStatus status = store->put(key, value); !status) {
    qCWarning(lcStorage).noquote() << "cannot save" << key << ":" << status.error;
    return false;
  }
  return true;
}

// Empty text means that the type has no such list, and splitList() then returns without reading.
// For an episod the prefix "watched" gives "watched-episods", while lockedKey() passes false and
// gets empty text.
QString listKey(ContentsType type, const QString& prefix, bool withEpisods) {
  switch (type) {
    case ContentsType::movie:
      return prefix + QStringLiteral("-movies");
    case ContentsType::series:
      return prefix + QStringLiteral("-series");
    case ContentsType::channel:
      return prefix + QStringLiteral("-channels");
    case ContentsType::episod:
      return withEpisods ? prefix + QStringLiteral("-episods") : QString();
    default:
      return QString();
  }
}

}  // namespace

// The stores are shared and may outlive this service, and the lambdas in watch() capture `this`;
// tying them to m_listener ends the connections when the service goes.
StorageRepository::StorageRepository() : m_listener(std::make_unique<QObject>()) {}
StorageRepository::~StorageRepository() = default;

QString StorageRepository::watchedKey(ContentsType type) {
  return listKey(type, QStringLiteral("watched"), true);
}

QString StorageRepository::favoriteKey(ContentsType type) {
  return listKey(type, QStringLiteral("favorite"), true);
}

QString StorageRepository::lockedKey(ContentsType type) {
  return listKey(type, QStringLiteral("locked"), false);
}

void StorageRepository::watch(const std::shared_ptr<KvStore>& store) {
  KvStore* source = store.get();
  QObject::disconnect(source, nullptr, m_listener.get(), nullptr);  // a store opened again is heard once
  QObject::connect(source, &KvStore::writeFailed, m_listener.get(), [this] {
    // Both stores share this flag, so a full disk that fails many writes in either store calls the
    // handler once.
    if (m_failureReported) return;
    m_failureReported = true;
    if (m_onWriteFailure) m_onWriteFailure();
  });
  QObject::connect(source, &KvStore::failingChanged, m_listener.get(), [this] {
    // Told again only after the stores in use have written successfully since.
    const bool failing = (m_coreStore && m_coreStore->failing()) || (m_dataStore && m_dataStore->failing());
    // Both stores must have recovered: if the core store writes again while the playlist store
    // still fails, the flag stays set and no second report follows.
    if (!failing) m_failureReported = false;
  });
}

QString StorageRepository::coreStoreName() {
  return QStringLiteral("norvane-core");
}

// An id such as "ab/12:c" gives "talv-ab12c". Whoever opens or closes a playlist's store by name
// must go through here, as deletePlaylist() does, to reach the same store.
QString StorageRepository::setBoxName(const QString& playlistId) {
  QString name = QStringLiteral("talv-");
  for (QChar c : playlistId) {
    if (c.isLetter() || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('_')) name.append(c);
  }
  return name;
}

// globals().dataFolder must be set before this runs. On failure m_coreStore keeps its value, so at
// start-up it stays null and the core reads answer with their defaults.
QCoro::Task<bool> StorageRepository::initCoreStorage() {
  const KvOpenResult opened = co_await KvEngine::open(coreStoreName(), globals().dataFolder);
  if (!opened) {
    qCWarning(lcStorage).noquote() << "cannot open the core store:" << opened.message;
    co_return false;
  }
  m_coreStore = opened.store;
  watch(m_coreStore);
  co_return true;
}

QCoro::Task<bool> StorageRepository::initDataStroage(const QString& playlistId) {
  // Taken before the first suspension, so the numbers follow the order of the calls. If A gets 1
  // and B gets 2 while A still waits, A resumes, finds 1 != 2 and leaves m_dataStore to B,
  // whichever open ends first.
  const quint64 request = ++m_dataStoreRequest;
  const KvOpenResult opened = co_await KvEngine::open(setBoxName(playlistId), globals().dataFolder);
  // Another playlist was asked for while this store opened: that selection owns the handle.
  if (request != m_dataStoreRequest) co_return false;
  if (!opened) {
    qCWarning(lcStorage).noquote() << "cannot open the store of playlist" << playlistId << ":" << opened.message;
    co_return false;
  }
  // Replaces only this service's handle; work that took the earlier one from dataStore() goes on
  // with its own playlist.
  m_dataStore = opened.store;
  watch(m_dataStore);
  co_return true;
}

// Stricter than getStringData(): a number or boolean is not converted but logged and answered with
// the default. A stored empty text is returned as it is, so callers that want a fall-back for it
// must test for empty themselves.
QString StorageRepository::getCoreData(const QString& key, const QString& defaultVal) const {
  if (!m_coreStore) return defaultVal;
  const auto value = m_coreStore->get(key);
  if (!value) return defaultVal;
  if (!value->isText()) {
    qCWarning(lcStorage) << "core value" << key << "is not text but" << kvTypeName(value->type());
    return defaultVal;
  }
  return value->toText();
}

bool StorageRepository::saveCoreData(const QString& key, const QString& value) {
  return save(m_coreStore, "core", key, KvValue::text(value));
}

QString StorageRepository::getStringData(const QString& key) const {
  return getStringData(m_dataStore, key);
}

QString StorageRepository::getStringData(const std::shared_ptr<KvStore>& store, const QString& key) const {
  if (!store) return QString();
  const auto value = store->get(key);
  return value ? asText(*value) : QString();
}

bool StorageRepository::saveStringData(const QString& key, const QString& value) {
  return saveStringData(m_dataStore, key, value);
}

bool StorageRepository::saveStringData(const std::shared_ptr<KvStore>& store, const QString& key,
                                       const QString& value) {
  return save(store, "playlist", key, KvValue::text(value));
}

// Splitting empty text yields one empty item, so an empty result here has size 1; the per-type
// lists use splitList(), which yields size 0.
QStringList StorageRepository::getListData(const QString& key) const {
  return getStringData(key).split(QLatin1Char(','));
}

bool StorageRepository::saveListData(const QString& key, const QStringList& list) {
  return saveStringData(key, list.join(QLatin1Char(',')));
}

QStringList StorageRepository::splitList(const std::shared_ptr<KvStore>& store, const QString& key) const {
  if (key.isEmpty()) return {};
  const QString text = getStringData(store, key);
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const {
  return getLockedCategories(m_dataStore, type);
}

QStringList StorageRepository::getLockedCategories(const std::shared_ptr<KvStore>& store, ContentsType type) const {
  return splitList(store, lockedKey(type));
}

QStringList StorageRepository::getWatchedContents(ContentsType type) const {
  return getWatchedContents(m_dataStore, type);
}

QStringList StorageRepository::getWatchedContents(const std::shared_ptr<KvStore>& store, ContentsType type) const {
  return splitList(store, watchedKey(type));
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const {
  return getFavoriteContents(m_dataStore, type);
}

QStringList StorageRepository::getFavoriteContents(const std::shared_ptr<KvStore>& store, ContentsType type) const {
  return splitList(store, favoriteKey(type));
}

QByteArray StorageRepository::getRawData(const QString& key) const {
  return getRawData(m_dataStore, key);
}

// A value that is not text counts as missing here and is not converted as in asText(), so callers
// get either the stored UTF-8 bytes or an empty array.
QByteArray StorageRepository::getRawData(const std::shared_ptr<KvStore>& store, const QString& key) const {
  if (!store) return QByteArray();
  const auto value = store->get(key);
  if (!value || !value->isText()) return QByteArray();
  return value->rawBytes();
}

void StorageRepository::saveRawData(const QString& key, const QByteArray& utf8) {
  saveRawData(m_dataStore, key, utf8);
}

// The result of save() is dropped: a refused cache write leaves only its log line, and the caller
// cannot tell.
void StorageRepository::saveRawData(const std::shared_ptr<KvStore>& store, const QString& key, const QByteArray& utf8) {
  save(store, "playlist", key, KvValue::textUtf8(utf8));
}
