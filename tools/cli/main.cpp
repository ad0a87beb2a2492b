/*
 * Looks up the first argument in the command table, which static CliCommand objects fill before
 * main() starts, and runs that command with the remaining arguments. Without a known command it
 * prints the usage of all registered ones to stderr.
 */
#include <QCoreApplication>
#include <QTextStream>
#include <clocale>

#include "CliCommand.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
  QCoreApplication::setApplicationName(QStringLiteral("norvane-cli"));
  // Must follow the QCoreApplication constructor, which on Unix applies the user's locale and
  // could turn the decimal point into a comma.
  std::setlocale(LC_NUMERIC, "C");
  QStringList args = app.arguments().mid(1);
  QTextStream err(stderr);
  const auto& commands = CliCommand::table();
  if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help") ||
      commands.find(args.first()) == commands.end()) {
    if (!args.isEmpty() && args.first() != QLatin1String("--help") && args.first() != QLatin1String("help")) {
      err << "norvane-cli: unknown command '" << args.first() << "'\n";
    }
    err << "usage: norvane-cli COMMAND ...\n";
    for (const auto& [name, entry] : commands) err << "  norvane-cli " << entry.usage << "\n";
    // Requested help exits with 0; an empty command line or an unknown name exits with 1.
    const bool askedForHelp = !args.isEmpty() && commands.find(args.first()) == commands.end() &&
                              (args.first() == QLatin1String("--help") || args.first() == QLatin1String("help"));
    return askedForHelp ? 0 : 1;
  }
  const QString name = args.takeFirst();
  return commands.at(name).run(args);
}
