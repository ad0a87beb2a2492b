#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/kvstore/KvKey.h"
#include "platform/kvstore/KvValue.h"

class KvStore;

// JSON forms of stored values, as the command-line tool prints them: null, booleans, integers
// without a fraction, doubles (non-finite ones as null), strings, arrays for every kind of list
// (byte lists included), objects for maps with their keys as text, date-times as milliseconds since
// the epoch, big integers as decimal text, a reserved reference list as the array of its bytes.
namespace kvjson {

void appendValue(QByteArray& out, const KvValue& value);
QByteArray toJson(const KvValue& value);
// A map key or a store key as the text used for a JSON member name.
QString keyText(const KvValue& key);
// Every live entry of a store as one JSON object, one member per line, keys in store order, each
// named by keyName().
QByteArray dump(const KvStore& store);

// The name of a store key in a dump (and on the kv command line). Integer key 3 and text key "3"
// are different keys and must not share a member name: a text key is written as it is, an integer
// key as "#" and its decimal value ("#3"), and a text key that starts with "#" with one more "#"
// in front ("#x" is written "##x").
QString keyName(const KvKey& key);
// The key a name stands for; nothing for "#" followed by anything but an integer key's value.
std::optional<KvKey> parseKeyName(const QString& name);

}  // namespace kvjson
