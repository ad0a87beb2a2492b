#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A small streaming JSON writer for answers that are built once and served many times (lists of
// 100,000 items). It writes exactly the kinds asked for: text stays text, integers stay integers,
// which matters to clients that read a number and a numeric text differently. Commas are placed
// automatically; the caller keeps objects and arrays balanced.
class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(std::string_view name);

  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(std::int64_t number);
  JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
  JsonWriter& value(double number);  // always written with a fractional part ("7.0")
  JsonWriter& value(bool flag);
  JsonWriter& null();
  // Already-encoded JSON, inserted as one value.
  JsonWriter& raw(std::string_view json);

  // Shorthands for a member.
  template <typename T>
  JsonWriter& field(std::string_view name, T&& v) {
    key(name);
    return value(std::forward<T>(v));
  }

  const std::string& str() const { return m_out; }
  std::string take() { return std::move(m_out); }
  void reserve(std::size_t bytes) { m_out.reserve(bytes); }

  static void appendEscaped(std::string& out, std::string_view text);

 private:
  void separate();
  std::string m_out;
  bool m_needComma = false;
  bool m_afterKey = false;
};
