// norvane-cli encode TEXT / decode TEXT: the backend payload scrambling, for support and for
// checking what a device sends and receives.
#include <QTextStream>

#include "CliCommand.h"
#include "platform/json/JsonParser.h"
#include "repositories/DataEncodeRepository.h"

namespace {

int runEncode(const QStringList& args) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (args.size() != 1) {
    err << "usage: norvane-cli encode TEXT\n";
    return 2;
  }
  out << DataEncodeRepository().customEncode(args.first()) << "\n";
  return 0;
}

int runDecode(const QStringList& args) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (args.size() != 1) {
    err << "usage: norvane-cli decode TEXT\n";
    return 2;
  }
  // Read with our own JSON reader so that numbers are printed as they were written.
  const auto text = DataEncodeRepository().customDecodeText(args.first());
  std::optional<json::Value> value;
  if (text) value = json::Parser().parse(*text);
  if (!value) {
    err << "norvane-cli decode: the text is not a scrambled JSON payload\n";
    return 1;
  }
  out << QString::fromUtf8(json::toJsonText(*value)) << "\n";
  return 0;
}

const CliCommand encodeReg(QStringLiteral("encode"),
                           QStringLiteral("encode TEXT    scramble TEXT as a backend payload"), &runEncode);
const CliCommand decodeReg(QStringLiteral("decode"),
                           QStringLiteral("decode TEXT    print the JSON carried by a scrambled backend payload"),
                           &runDecode);

}  // namespace
