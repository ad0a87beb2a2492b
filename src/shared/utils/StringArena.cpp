#include "shared/utils/StringArena.h"

#include <QStringDecoder>

StringArena::StringArena(qsizetype blockChars) : m_blockChars(blockChars) {}

StringArena::~StringArena() = default;

void StringArena::newBlock(qsizetype minimum) {
  m_block = QString();
  m_block.reserve(std::max(m_blockChars, minimum));
  // The block is not shared yet, so data() does not copy; writes go past its (zero) size into the
  // reserved room, which no QString reads until a slice covering it is made.
  m_base = reinterpret_cast<char16_t*>(m_block.data());
  m_used = 0;
  m_capacity = m_block.capacity();
}

QString StringArena::fromUtf8(std::string_view utf8) {
  if (utf8.empty()) return QString();
  // UTF-16 never needs more code units than UTF-8 has bytes; one more for the terminating zero that
  // QString keeps after its characters.
  const qsizetype room = qsizetype(utf8.size()) + 1;
  if (!m_base || m_capacity - m_used < room) newBlock(room);
  char16_t* out = m_base + m_used;
  // Widen every byte while noting whether any was above ASCII (one pass the compiler can vectorise);
  // only text with other characters is decoded again as UTF-8.
  qsizetype length = qsizetype(utf8.size());
  unsigned char high = 0;
  for (qsizetype i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(utf8[size_t(i)]);
    high |= c;
    out[i] = char16_t(c);
  }
  if (high & 0x80) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar* end =
        decoder.appendToBuffer(reinterpret_cast<QChar*>(out), QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    length = qsizetype(reinterpret_cast<char16_t*>(end) - out);
  }
  out[length] = u'\0';
  m_used += length + 1;
  // A slice of the block: same header, its own start and length, one more reference.
  QString::DataPointer& block = m_block.data_ptr();
  block.d_ptr()->ref();
  return QString(QString::DataPointer(block.d_ptr(), out, length));
}
