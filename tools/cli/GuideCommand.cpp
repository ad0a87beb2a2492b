// norvane-cli guide FILE-OR-URL [--json]
//
// Loads an XMLTV guide the way the player does (downloaded with the player's HTTP client into a
// file, gzip recognised by its first bytes, read by the streaming reader) and prints a short summary,
// or with --json every channel and programme in file order:
//   {"channels": [{"id", "names": [...], "icon"}],
//    "programmes": [{"channel", "start", "stop", "title", "desc"}]}
// with times in milliseconds since the epoch (UTC) and "stop" null when absent.
#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <string>

#include "CliCommand.h"
#include "platform/http/HttpClient.h"
#include "repositories/XmltvReader.h"
#include "shared/utils/AnswerLimits.h"
#include "shared/utils/AppConstants.h"

namespace {

const char* const kUsage = "usage: norvane-cli guide FILE-OR-URL [--json]\n";

// Everything that goes wrong while loading ends here with exit code 1 and the message on stderr,
// so stdout stays empty for a caller that pipes the JSON; usage mistakes return 2 instead.
int fail(const QString& message) {
  std::fprintf(stderr, "norvane-cli guide: %s\n", qPrintable(message));
  return 1;
}

bool looksLikeUrl(const QString& text) {
  return text.startsWith(QLatin1StringView("http://"), Qt::CaseInsensitive) ||
         text.startsWith(QLatin1StringView("https://"), Qt::CaseInsensitive);
}

// The address without its query and user part (a panel's guide address carries the password).
QString shown(const QString& url) {
  return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
}

// JSON straight into one growing buffer written out in large pieces: a guide has hundreds of
// thousands of programmes.
class JsonOut {
 public:
  JsonOut() { m_buffer.reserve(1 << 21); }
  // Writes out whatever is still below the threshold; without it the end of the JSON would be
  // lost.
  ~JsonOut() { flush(); }

  // The size is checked here only. string() appends without looking, so the buffer can pass 2 MiB
  // until the next raw() call empties it.
  void raw(std::string_view text) {
    m_buffer.append(text);
    if (m_buffer.size() > (1 << 21)) flush();
  }
  void string(std::string_view utf8) {
    static const char* const kHex = "0123456789abcdef";
    m_buffer.push_back('"');
    // The bytes must be unsigned: as negative chars, the bytes of non-ASCII UTF-8 would fall below
    // 0x20 and be escaped as control characters. Here they are copied unchanged.
    for (unsigned char c : utf8) {
      if (c == '"' || c == '\\') {
        m_buffer.push_back('\\');
        m_buffer.push_back(char(c));
      } else if (c < 0x20) {
        m_buffer.append("\\u00");
        m_buffer.push_back(kHex[c >> 4]);
        m_buffer.push_back(kHex[c & 15]);
      } else {
        m_buffer.push_back(char(c));
      }
    }
    m_buffer.push_back('"');
  }
  void string(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    string(std::string_view(utf8.constData(), size_t(utf8.size())));
  }
  void number(qint64 value) { raw(std::to_string(value)); }
  void flush() {
    std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
    m_buffer.clear();
  }

 private:
  std::string m_buffer;
};

void printJson(const xmltv::Document& doc) {
  JsonOut out;
  out.raw("{\"channels\":[");
  for (size_t i = 0; i < doc.channels.size(); ++i) {
    const xmltv::Channel& c = doc.channels[i];
    out.raw(i ? ",\n{\"id\":" : "\n{\"id\":");
    out.string(c.id);
    out.raw(",\"names\":[");
    for (qsizetype n = 0; n < c.names.size(); ++n) {
      if (n) out.raw(",");
      out.string(c.names[n]);
    }
    out.raw("],\"icon\":");
    out.string(c.icon);
    out.raw("}");
  }
  out.raw("],\n\"programmes\":[");
  // A programme refers to its channel by index into programmeChannels. Each id is converted to
  // UTF-8 once here rather than again for every programme that uses it.
  std::vector<QByteArray> channelIds;
  channelIds.reserve(doc.programmeChannels.size());
  for (const QString& id : doc.programmeChannels) channelIds.push_back(id.toUtf8());
  for (size_t i = 0; i < doc.programmes.size(); ++i) {
    const xmltv::Programme& p = doc.programmes[i];
    out.raw(i ? ",\n{\"channel\":" : "\n{\"channel\":");
    const QByteArray& channel = channelIds[p.channel];
    out.string(std::string_view(channel.constData(), size_t(channel.size())));
    out.raw(",\"start\":");
    // The document holds seconds and the output milliseconds: 1700000000 becomes 1700000000000.
    out.number(p.start * 1000);
    out.raw(",\"stop\":");
    // kNoTime is a marker, not a time, so it has to be caught before the multiplication.
    if (p.stop == xmltv::kNoTime) {
      out.raw("null");
    } else {
      out.number(p.stop * 1000);
    }
    out.raw(",\"title\":");
    out.string(doc.text(p.title));
    out.raw(",\"desc\":");
    out.string(doc.text(p.desc));
    out.raw("}");
  }
  out.raw("\n]}\n");
}

QString utcText(qint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

void printSummary(const xmltv::Document& doc, qint64 elapsedMs) {
  qint64 first = 0, last = 0;
  for (size_t i = 0; i < doc.programmes.size(); ++i) {
    const xmltv::Programme& p = doc.programmes[i];
    // A programme without a stop time counts as ending when it starts, which keeps kNoTime out of
    // the range.
    const qint64 end = p.stop == xmltv::kNoTime ? p.start : p.stop;
    // The first programme sets both ends. Otherwise the initial 0 would stay as the earliest start
    // for every guide later than 1970.
    if (i == 0 || p.start < first) first = p.start;
    if (i == 0 || end > last) last = end;
  }
  std::printf("channels:   %zu\n", doc.channels.size());
  std::printf("programmes: %zu (on %zu channel ids)\n", doc.programmes.size(), doc.programmeChannels.size());
  if (!doc.programmes.empty()) {
    std::printf("time range: %s to %s\n", qPrintable(utcText(first)), qPrintable(utcText(last)));
  } else {
    std::printf("time range: none\n");
  }
  std::printf("loaded in:  %lld ms\n", static_cast<long long>(elapsedMs));
}

int runGuide(const QStringList& args) {
  QString address;
  bool asJson = false;
  for (const QString& arg : args) {
    if (arg == QLatin1StringView("--json")) {
      asJson = true;
    } else if (address.isEmpty() && !arg.startsWith(QLatin1StringView("--"))) {
      address = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (address.isEmpty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  QElapsedTimer timer;
  timer.start();
  // The folder is deleted when this object goes out of scope, so it has to live until readFile()
  // has finished with the download.
  QTemporaryDir temporary;
  QString file = address;
  if (looksLikeUrl(address)) {
    if (!temporary.isValid()) return fail(QStringLiteral("cannot create a temporary folder"));
    file = temporary.filePath(QStringLiteral("guide"));
    HttpClient http(HttpTimeouts::uniform(std::chrono::seconds(180)));
    const HttpClient::Headers headers = {{QByteArrayLiteral("User-Agent"), AppConstants::USER_AGENT.toUtf8()}};
    // Runs an event loop until the download coroutine ends, which needs the QCoreApplication
    // created in main().
    const HttpResponse response =
        QCoro::waitFor(http.download(QUrl(address), file, AnswerLimits::kXmltvGuide, headers));
    if (!response.succeeded()) {
      return fail(QStringLiteral("cannot download %1: %2").arg(shown(address), response.errorText));
    }
  } else if (!QFileInfo(file).isFile()) {
    return fail(QStringLiteral("no such file: %1").arg(file));
  }

  xmltv::Document doc;
  const QString error = xmltv::readFile(file, doc);
  // Taken before any printing, so the reported time covers download and reading but not output.
  const qint64 elapsed = timer.elapsed();
  if (!error.isEmpty()) {
    return fail(QStringLiteral("%1 (%2 channels and %3 programmes read before it)")
                    .arg(error)
                    .arg(doc.channels.size())
                    .arg(doc.programmes.size()));
  }
  if (asJson) {
    printJson(doc);
  } else {
    printSummary(doc, elapsed);
  }
  // By now printJson() has returned and its JsonOut has passed its last piece to stdio; this
  // pushes stdio's own buffer out.
  std::fflush(stdout);
  return 0;
}

CliCommand reg("guide", "guide FILE-OR-URL [--json]", &runGuide);

}  // namespace
