#pragma once

#include <zlib.h>

#include <QByteArray>

namespace testutil {

// `text` as one gzip member (what a server sends with "Content-Encoding: gzip", or a .gz file).
inline QByteArray gzip(const QByteArray& text) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(qsizetype(deflateBound(&z, uLong(text.size()))), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
  z.avail_in = uInt(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(qsizetype(z.total_out));
  deflateEnd(&z);
  return out;
}

}  // namespace testutil
