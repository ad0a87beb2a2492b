#include "repositories/XmltvReader.h"

#include <zlib.h>

#include <QFile>
#include <QXmlStreamReader>
#include <functional>

namespace xmltv {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d) {
  y -= m <= 2;
  const qint64 era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + qint64(doe) - 719468;
}

bool leapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

bool isDigit(QChar c) {
  return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int digits(QStringView text, qsizetype at, qsizetype count) {
  int value = 0;
  for (qsizetype i = at; i < at + count; ++i) value = value * 10 + (text[i].unicode() - u'0');
  return value;
}

bool isAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Guides written by older grabbers name the zone instead of giving the offset ("... BST"). These
// are the abbreviations such guides use, each with the one offset it stands for; a summer name
// means summer time, so no rules are needed.
struct ZoneName {
  const char16_t* name;
  int minutes;
};
constexpr ZoneName kZoneNames[] = {
    {u"UTC", 0},    {u"GMT", 0},    {u"BST", 60},   {u"IST", 60},   {u"WET", 0},    {u"WEST", 60},
    {u"CET", 60},   {u"CEST", 120}, {u"EET", 120},  {u"EEST", 180}, {u"MSK", 180},  {u"EST", -300},
    {u"EDT", -240}, {u"CST", -360}, {u"CDT", -300}, {u"MST", -420}, {u"MDT", -360}, {u"PST", -480},
    {u"PDT", -420}, {u"AEST", 600}, {u"AEDT", 660}, {u"JST", 540},
};

// Seconds east of UTC for a zone name. A name not in the table is read as UTC: the programme is
// kept, at worst a few hours off, rather than dropped from the guide.
qint64 zoneOffset(QStringView name) {
  for (const ZoneName& zone : kZoneNames) {
    if (name.compare(QStringView(zone.name), Qt::CaseInsensitive) == 0) return qint64(zone.minutes) * 60;
  }
  return 0;
}

quint32 hashOf(std::string_view text) {
  // FNV-1a: short texts, and one hash per text read.
  quint32 h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

constexpr qsizetype kChunk = 1 << 20;

// Feeds the XML text to a consumer in chunks, inflating gzip on the way. Counts the XML bytes.
class Source {
 public:
  using Pull = std::function<QByteArray()>;  // the next raw chunk; empty at the end

  Source(Pull pull, qint64 maxXmlBytes) : m_pull(std::move(pull)), m_max(maxXmlBytes) {}
  ~Source() {
    if (m_inflating) inflateEnd(&m_z);
  }

  // The next chunk of XML; empty at the end or on error (see error()).
  QByteArray next() {
    if (!m_error.isEmpty()) return {};
    if (!m_started) {
      m_started = true;
      m_raw = m_pull();
      if (isGzip(m_raw)) {
        m_gzip = true;
        if (inflateInit2(&m_z, 16 + MAX_WBITS) != Z_OK) {
          m_error = QStringLiteral("cannot start gzip decompression");
          return {};
        }
        m_inflating = true;
        m_z.next_in = reinterpret_cast<Bytef*>(m_raw.data());
        m_z.avail_in = uInt(m_raw.size());
      }
    }
    QByteArray out;
    if (!m_gzip) {
      out = m_raw.isEmpty() ? m_pull() : std::exchange(m_raw, QByteArray());
    } else {
      out = inflateChunk();
    }
    m_total += out.size();
    if (m_total > m_max) {
      m_error = QStringLiteral("the guide is larger than %1 MB of XML").arg(m_max / (1024 * 1024));
      return {};
    }
    return out;
  }

  const QString& error() const { return m_error; }

 private:
  QByteArray inflateChunk() {
    QByteArray out(kChunk, Qt::Uninitialized);
    m_z.next_out = reinterpret_cast<Bytef*>(out.data());
    m_z.avail_out = uInt(out.size());
    while (m_z.avail_out > 0) {
      if (m_z.avail_in == 0) {
        if (m_ended) break;
        m_raw = m_pull();
        if (m_raw.isEmpty()) {
          if (!m_streamEnd) m_error = QStringLiteral("the gzip stream is truncated");
          m_ended = true;
          break;
        }
        m_z.next_in = reinterpret_cast<Bytef*>(m_raw.data());
        m_z.avail_in = uInt(m_raw.size());
      }
      if (m_streamEnd) {
        // Another gzip member follows (concatenated files are one stream).
        if (inflateReset(&m_z) != Z_OK) break;
        m_streamEnd = false;
      }
      const int rc = inflate(&m_z, Z_NO_FLUSH);
      if (rc == Z_STREAM_END) {
        m_streamEnd = true;
      } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
        m_error = QStringLiteral("the gzip data is corrupt");
        m_ended = true;
        break;
      } else if (rc == Z_BUF_ERROR && m_z.avail_in > 0) {
        m_error = QStringLiteral("the gzip data is corrupt");
        m_ended = true;
        break;
      }
    }
    out.truncate(out.size() - qsizetype(m_z.avail_out));
    return out;
  }

  Pull m_pull;
  qint64 m_max;
  qint64 m_total = 0;
  QByteArray m_raw;
  z_stream m_z{};
  bool m_started = false;
  bool m_gzip = false;
  bool m_inflating = false;
  bool m_streamEnd = false;
  bool m_ended = false;
  QString m_error;
};

class Parser {
 public:
  Parser(Document& doc, const ReadOptions& options) : m_doc(doc), m_options(options) {
    // No entity resolver is set, so external entities are never fetched; internal ones are
    // expanded only this far.
    m_xml.setEntityExpansionLimit(1024);
    m_xml.setNamespaceProcessing(false);
  }

  QString run(Source& source) {
    m_xml.addData(source.next());
    if (!source.error().isEmpty()) return source.error();
    while (true) {
      const QXmlStreamReader::TokenType token = m_xml.readNext();
      switch (token) {
        case QXmlStreamReader::StartElement:
          if (!start()) return m_error;
          break;
        case QXmlStreamReader::EndElement:
          end();
          break;
        case QXmlStreamReader::Characters:
          if (m_capturing) m_buffer.append(m_xml.text());
          break;
        case QXmlStreamReader::EndDocument:
          return QString();
        case QXmlStreamReader::Invalid:
          if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const QByteArray more = source.next();
            if (!source.error().isEmpty()) return source.error();
            if (!more.isEmpty()) {
              m_xml.addData(more);
              continue;
            }
            return m_sawRoot ? QStringLiteral("the guide ends early (line %1)").arg(m_xml.lineNumber())
                             : QStringLiteral("not an XMLTV guide: no XML document");
          }
          return QStringLiteral("malformed XML at line %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString());
        default:
          break;
      }
    }
  }

 private:
  enum class In { none, channel, programme };

  bool start() {
    ++m_depth;
    const QStringView name = m_xml.name();
    if (m_depth == 1) {
      m_sawRoot = true;
      if (name != u"tv") {
        m_error = QStringLiteral("not an XMLTV guide: the root element is <%1>").arg(name);
        return false;
      }
      return true;
    }
    if (m_depth == 2) {
      if (name == u"programme") {
        m_in = In::programme;
        startProgramme();
      } else if (name == u"channel") {
        m_in = In::channel;
        m_channel = Channel();
        m_channel.id = m_xml.attributes().value(QLatin1StringView("id")).toString();
      }
      return true;
    }
    if (m_depth != 3) return true;
    if (m_in == In::programme) {
      if (name == u"title" && !m_haveTitle) {
        m_haveTitle = true;
        capture(Field::title);
      } else if (name == u"desc" && !m_haveDesc) {
        m_haveDesc = true;
        capture(Field::desc);
      }
    } else if (m_in == In::channel) {
      if (name == u"display-name") {
        capture(Field::name);
      } else if (name == u"icon" && !m_haveIcon) {
        m_haveIcon = true;
        m_channel.icon = m_xml.attributes().value(QLatin1StringView("src")).toString();
      }
    }
    return true;
  }

  void end() {
    if (m_capturing && m_depth == 3) finishCapture();
    if (m_depth == 2) {
      if (m_in == In::programme) {
        finishProgramme();
      } else if (m_in == In::channel) {
        m_doc.channels.push_back(std::move(m_channel));
        m_channel = Channel();
        m_haveIcon = false;
      }
      m_in = In::none;
    }
    --m_depth;
  }

  enum class Field { title, desc, name };

  void capture(Field field) {
    m_capturing = true;
    m_field = field;
    m_buffer.clear();
  }

  void finishCapture() {
    m_capturing = false;
    const QStringView text = QStringView(m_buffer).trimmed();
    if (m_field == Field::name) {
      m_channel.names.append(text.toString());
      return;
    }
    if (!m_keep) return;
    m_utf8 = text.toUtf8();
    const TextRef ref = m_doc.addText(std::string_view(m_utf8.constData(), size_t(m_utf8.size())));
    (m_field == Field::title ? m_programme.title : m_programme.desc) = ref;
  }

  void startProgramme() {
    m_programme = Programme();
    m_haveTitle = m_haveDesc = false;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const auto start = parseTime(attributes.value(QLatin1StringView("start")));
    m_keep = bool(start);
    if (!m_keep) return;  // a programme whose start cannot be read is skipped
    m_programme.start = *start;
    m_programme.stop = parseTime(attributes.value(QLatin1StringView("stop"))).value_or(kNoTime);
    const qint64 end = m_programme.stop == kNoTime ? m_programme.start : m_programme.stop;
    if (m_programme.start >= m_options.keepUntil || end < m_options.keepFrom ||
        (end == m_options.keepFrom && m_programme.stop != kNoTime)) {
      m_keep = false;
      return;
    }
    m_programme.channel = m_doc.channelIndex(attributes.value(QLatin1StringView("channel")));
  }

  void finishProgramme() {
    if (m_keep) m_doc.programmes.push_back(m_programme);
    m_keep = false;
  }

  Document& m_doc;
  const ReadOptions& m_options;
  QXmlStreamReader m_xml;
  int m_depth = 0;
  bool m_sawRoot = false;
  In m_in = In::none;
  Channel m_channel;
  Programme m_programme;
  bool m_keep = false;
  bool m_haveTitle = false, m_haveDesc = false, m_haveIcon = false;
  bool m_capturing = false;
  Field m_field = Field::title;
  QString m_buffer;
  QByteArray m_utf8;
  QString m_error;
};

}  // namespace

std::optional<qint64> parseTime(QStringView text) {
  qsizetype n = 0;
  while (n < text.size() && n < 14 && isDigit(text[n])) ++n;
  if (n != 8 && n != 10 && n != 12 && n != 14) return std::nullopt;
  const int year = digits(text, 0, 4);
  const int month = digits(text, 4, 2);
  const int day = digits(text, 6, 2);
  const int hour = n >= 10 ? digits(text, 8, 2) : 0;
  const int minute = n >= 12 ? digits(text, 10, 2) : 0;
  const int second = n >= 14 ? digits(text, 12, 2) : 0;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  qsizetype i = n;
  while (i < text.size() && text[i].isSpace()) ++i;
  qint64 offset = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    const QChar sign = text[i];
    if (text.size() - i - 1 < 4) return std::nullopt;
    for (qsizetype k = i + 1; k < i + 5; ++k) {
      if (!isDigit(text[k])) return std::nullopt;
    }
    const int hh = digits(text, i + 1, 2);
    const int mm = digits(text, i + 3, 2);
    if (hh > 23 || mm > 59) return std::nullopt;
    i += 5;
    offset = (hh * 3600 + mm * 60) * (sign == u'-' ? -1 : 1);
  } else if (i < text.size() && isAsciiLetter(text[i])) {
    const qsizetype from = i;
    while (i < text.size() && !text[i].isSpace()) ++i;
    offset = zoneOffset(text.sliced(from, i - from));
  }
  while (i < text.size() && text[i].isSpace()) ++i;
  if (i != text.size()) return std::nullopt;
  const qint64 local = daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
  // The text is local time at the offset: UTC is local minus the offset.
  return local - offset;
}

QString Document::qtext(TextRef ref) const {
  return QString::fromUtf8(m_text.data() + ref.offset, qsizetype(ref.length));
}

void Document::grow() {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(old.empty() ? 4096 : old.size() * 2, Slot());
  const size_t mask = m_slots.size() - 1;
  for (const Slot& s : old) {
    if (!s.used) continue;
    size_t i = s.hash & mask;
    while (m_slots[i].used) i = (i + 1) & mask;
    m_slots[i] = s;
  }
}

TextRef Document::addText(std::string_view utf8) {
  if (utf8.empty()) return {};
  if ((m_slotsUsed + 1) * 4 > m_slots.size() * 3) grow();
  const quint32 hash = hashOf(utf8);
  const size_t mask = m_slots.size() - 1;
  size_t i = hash & mask;
  while (m_slots[i].used) {
    const Slot& s = m_slots[i];
    if (s.hash == hash && s.ref.length == utf8.size() &&
        std::string_view(m_text).substr(s.ref.offset, s.ref.length) == utf8) {
      return s.ref;
    }
    i = (i + 1) & mask;
  }
  const TextRef ref{quint32(m_text.size()), quint32(utf8.size())};
  m_text.append(utf8);
  m_slots[i] = Slot{hash, ref, true};
  ++m_slotsUsed;
  return ref;
}

quint32 Document::channelIndex(QStringView id) {
  if (m_lastChannel >= 0 && programmeChannels[size_t(m_lastChannel)] == id) return quint32(m_lastChannel);
  const QString key = id.toString();
  auto it = m_channelIds.constFind(key);
  if (it == m_channelIds.constEnd()) {
    it = m_channelIds.insert(key, quint32(programmeChannels.size()));
    programmeChannels.push_back(key);
  }
  m_lastChannel = qsizetype(it.value());
  return it.value();
}

void Document::squeeze() {
  m_text.shrink_to_fit();
  programmes.shrink_to_fit();
  std::vector<Slot>().swap(m_slots);
  m_slotsUsed = 0;
}

bool isGzip(const QByteArray& head) {
  return head.size() >= 2 && uchar(head[0]) == 0x1f && uchar(head[1]) == 0x8b;
}

QString readFile(const QString& path, Document& into, const ReadOptions& options) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
  Source source([&file] { return file.read(kChunk); }, options.maxXmlBytes);
  Parser parser(into, options);
  return parser.run(source);
}

QString readBytes(const QByteArray& bytes, Document& into, const ReadOptions& options) {
  qsizetype at = 0;
  Source source(
      [&bytes, &at]() {
        const QByteArray chunk = bytes.mid(at, kChunk);
        at += chunk.size();
        return chunk;
      },
      options.maxXmlBytes);
  Parser parser(into, options);
  return parser.run(source);
}

}  // namespace xmltv
