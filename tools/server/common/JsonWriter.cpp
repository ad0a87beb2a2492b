/*
 * Appends JSON to a single string, tracking its state in two flags instead of a stack of open
 * containers. Values, keys and opening brackets first call separate(), which writes a comma if
 * something came before at the same level. A finished value or container sets m_needComma for its
 * next sibling, and an opening bracket clears it.
 */
#include "server/common/JsonWriter.h"

#include <cmath>
#include <cstdio>

void JsonWriter::separate() {
  // In {"a":1,"b":2} the comma is written by the call for key "b"; the call for 2 lands here and
  // writes none, though m_needComma is still set.
  if (m_afterKey) {
    m_afterKey = false;
    return;
  }
  if (m_needComma) m_out.push_back(',');
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  m_out.push_back('{');
  m_needComma = false;
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  m_out.push_back('}');
  // Whatever the inner level left behind, the enclosing level now has an element, so one flag is
  // enough at any depth.
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  separate();
  m_out.push_back('[');
  m_needComma = false;
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  m_out.push_back(']');
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  separate();
  appendEscaped(m_out, name);
  m_out.push_back(':');
  m_afterKey = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
  separate();
  appendEscaped(m_out, text);
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
  separate();
  m_out += std::to_string(number);
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  separate();
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(number)) {
    m_out += "null";
  } else {
    char buf[32];
    // One decimal, rounded: 7 becomes "7.0" and 3.75 becomes "3.8".
    std::snprintf(buf, sizeof buf, "%.1f", number);
    m_out += buf;
  }
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  separate();
  m_out += flag ? "true" : "false";
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::null() {
  separate();
  m_out += "null";
  m_needComma = true;
  return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
  separate();
  m_out += json;
  m_needComma = true;
  return *this;
}

void JsonWriter::appendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20) {
          out += "\\u00";
          out.push_back(kHex[u >> 4]);
          out.push_back(kHex[u & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}
