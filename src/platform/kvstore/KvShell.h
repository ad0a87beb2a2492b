#pragma once

#include <QIODevice>
#include <QStringList>

// The "kv" command of the command-line tool, for users and support staff who inspect the stores of
// a data folder:
//   kv dump DIR NAME             every live entry as one JSON object
//   kv get DIR NAME KEY          the text value of KEY (other values in their JSON form)
//   kv put DIR NAME KEY VALUE    stores VALUE as text under KEY
//   kv delete DIR NAME KEY       removes KEY
// Keys are written as dump prints them: a text key as it is, an integer key as "#" and its decimal
// value, and a text key that starts with "#" with one more "#" in front. Opening repairs the file
// like any open; only put creates a store that does not exist. Exit codes: 0 done, 1 failure,
// 2 usage, 3 the store is held open by another process (never waited on), 4 no such key, 5 no
// such store.
namespace kvshell {

enum ExitCode { ok = 0, failure = 1, usage = 2, locked = 3, noSuchKey = 4, noSuchStore = 5 };

QString usageLine();
// The usage line and what it needs explaining: key forms and exit codes.
QString helpText();
int run(const QStringList& args, QIODevice& out, QIODevice& err);

}  // namespace kvshell
