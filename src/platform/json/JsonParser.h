#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/json/JsonValue.h"

class StringArena;

namespace json {

// Reads JSON text with simdjson. A parser keeps its buffers between calls, so one parser reused
// for a batch of documents touches fresh memory only once. Not for use by two threads at a time;
// give each worker its own parser.
class Parser {
 public:
  Parser();
  ~Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // The text as one JSON value; nothing when it is not exactly one valid JSON value.
  std::optional<Value> parse(const QByteArray& text);

  // Whether the text is exactly one valid JSON value (checked as parse() checks it) that is an array
  // with at least one element. Builds nothing: its memory does not grow with the size of the text.
  bool isNonEmptyArray(const QByteArray& text);

  // When the text is a JSON string, the string's content as UTF-8 (a panel that sends its list
  // as "JSON text" wraps the list's JSON in a string); nothing otherwise.
  std::optional<QByteArray> stringContent(const QByteArray& text);

  // A member name the streaming reader should collect.
  struct Field {
    QLatin1StringView name;
  };
  // Slots[i] holds the value of member fields[i] of the current element, or nothing when absent.
  using Slots = std::vector<std::optional<Value>>;

  enum class ListStatus {
    ok,
    invalid,    // not valid JSON
    notArray,   // valid, but the top-level value is not an array
    notObject,  // an element of the array is not an object
    stopped,    // `each` returned false
  };

  // Streams a top-level array of objects: for every element, only the members named in `fields`
  // are materialised, then `each` runs. The whole text is checked; on any status other than ok
  // the caller should drop what `each` has built. With an arena, the members' string values are
  // made in it.
  ListStatus forEachObject(const QByteArray& text, std::span<const Field> fields,
                           const std::function<bool(const Slots&)>& each, StringArena* arena = nullptr);

  // Releases the parser's buffers (they are made again on the next call).
  void releaseMemory();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace json
