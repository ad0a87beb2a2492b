#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads XMLTV programme guides (plain or gzip-compressed) into a compact form: programme times as
// epoch seconds and their texts as UTF-8 slices of one shared buffer, never the XML text itself.
// Pure: touches no shared state, so it may run on a worker thread.
namespace xmltv {

inline constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

// "YYYYMMDDhhmmss" (or shorter, dropping fields from the right down to "YYYYMMDD"), optionally
// followed by white space and either "+hhmm" / "-hhmm" or a zone name ("BST", "cest"; a name it does
// not know counts as UTC); without either the time is UTC. Epoch seconds, or nothing when the text
// is not such a time.
std::optional<qint64> parseTime(QStringView text);

// A <channel>: its id, every display name in order, the first icon's address ("" when none).
struct Channel {
  QString id;
  QStringList names;
  QString icon;
};

// A slice of Document::text.
struct TextRef {
  quint32 offset = 0;
  quint32 length = 0;
};

// A <programme>. `channel` indexes Document::programmeChannels (the programme's "channel"
// attribute, which need not name a <channel> of the file).
struct Programme {
  qint64 start = 0;
  qint64 stop = kNoTime;  // kNoTime: absent or unreadable
  quint32 channel = 0;
  TextRef title;
  TextRef desc;
};

// What a guide holds, in file order. Several guides may be read into one document.
class Document {
 public:
  std::vector<Channel> channels;
  std::vector<Programme> programmes;
  std::vector<QString> programmeChannels;  // distinct "channel" attributes of the programmes

  std::string_view text(TextRef ref) const { return std::string_view(m_text).substr(ref.offset, ref.length); }
  QString qtext(TextRef ref) const;

  // Stores a text (identical texts are stored once: titles and descriptions repeat a lot).
  TextRef addText(std::string_view utf8);
  quint32 channelIndex(QStringView id);

  // Bytes held by the programme texts.
  size_t textBytes() const { return m_text.size(); }
  // Gives back the unused room of the buffers once reading is over.
  void squeeze();

 private:
  struct Slot {
    quint32 hash = 0;
    TextRef ref;
    bool used = false;
  };
  void grow();

  std::string m_text;
  std::vector<Slot> m_slots;
  size_t m_slotsUsed = 0;
  QHash<QString, quint32> m_channelIds;
  qsizetype m_lastChannel = -1;  // programmes of one channel usually come together
};

struct ReadOptions {
  // Past this many bytes of XML (after decompression) reading stops with an error.
  qint64 maxXmlBytes = 1024LL * 1024 * 1024;
  // Only programmes that overlap [keepFrom, keepUntil) are kept (a programme without a stop counts
  // as the instant of its start). Channels are always kept.
  qint64 keepFrom = std::numeric_limits<qint64>::min();
  qint64 keepUntil = std::numeric_limits<qint64>::max();
};

// Reads one guide into `into`. The empty text on success; otherwise a short description of the fault,
// and `into` keeps what was read before it.
QString readFile(const QString& path, Document& into, const ReadOptions& options = {});
QString readBytes(const QByteArray& bytes, Document& into, const ReadOptions& options = {});

// Whether bytes begin as a gzip stream does.
bool isGzip(const QByteArray& head);

}  // namespace xmltv
