/*
 * Runs the kv sub-command by giving kvshell::run the arguments and both standard streams, and
 * returns its exit code.
 */
#include <QFile>

#include "CliCommand.h"
#include "platform/kvstore/KvShell.h"

namespace {

int runKv(const QStringList& args) {
  QFile out, err;
  out.open(stdout, QIODevice::WriteOnly);
  err.open(stderr, QIODevice::WriteOnly);
  return kvshell::run(args, out, err);
}

const CliCommand reg(QStringLiteral("kv"), kvshell::usageLine(), &runKv);

}  // namespace
