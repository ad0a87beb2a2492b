/*
 * Writes one JSON string literal in a single pass over the bytes, after whatever the buffer
 * already holds.
 */
#include "shared/utils/JsonString.h"

void appendJsonString(QByteArray& out, QByteArrayView utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Room for the text and its two quotes; escapes need more, and the array then grows by itself.
  out.reserve(out.size() + utf8.size() + 2);
  out.append('"');
  for (char ch : utf8) {
    switch (ch) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without the cast.
        if (const auto c = static_cast<unsigned char>(ch); c < 0x20) {
          const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
          out.append(escaped, sizeof escaped);
        } else {
          out.append(ch);
        }
    }
  }
  out.append('"');
}
