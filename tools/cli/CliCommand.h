#pragma once

#include <QStringList>
#include <functional>
#include <map>

// Sub-commands of norvane-cli register themselves from their own source files:
//   static CliCommand reg("kv", "kv dump|get|put|delete ...", &runKv);
// A command gets the arguments after its name and returns the process exit code.
struct CliCommand {
  using Run = std::function<int(const QStringList& args)>;
  struct Entry {
    QString usage;
    Run run;
  };
  CliCommand(const QString& name, const QString& usage, Run run) { table()[name] = Entry{usage, std::move(run)}; }
  static std::map<QString, Entry>& table() {
    static std::map<QString, Entry> commands;
    return commands;
  }
};
