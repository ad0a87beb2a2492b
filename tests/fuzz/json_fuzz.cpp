// libFuzzer target for the JSON layer, which reads every remote answer (backend, panels, TMDB): any
// bytes are read or refused without a crash; the whole-value parse, the array check and the
// streaming reader of arrays of objects agree on what the text is; and a value that was read is
// written back as text that reads as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/json/JsonParser.h"
#include "platform/json/JsonValue.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
  json::Parser parser;
  const std::optional<json::Value> value = parser.parse(text);

  const bool nonEmptyArray = value && value->isArray() && !value->toArray().empty();
  check(parser.isNonEmptyArray(text) == nonEmptyArray);

  // The streaming reader sees the members it is asked for, element by element, as the parse does.
  static const json::Parser::Field kFields[] = {{QLatin1StringView("id")}, {QLatin1StringView("name")}};
  size_t elements = 0;
  bool sameMembers = true;
  const auto status = parser.forEachObject(text, kFields, [&](const json::Parser::Slots& found) {
    if (value && value->isArray() && elements < value->toArray().size()) {
      const json::Value& element = value->toArray()[elements];
      for (size_t i = 0; i < std::size(kFields); ++i) {
        const json::Value* member = element.find(kFields[i].name);
        sameMembers = sameMembers && bool(member) == found[i].has_value() && (!member || *member == *found[i]);
      }
    }
    ++elements;
    return true;
  });
  // The streaming reader skips the members it is not asked for without reading their values through,
  // so it may take a list whose unread values are broken, and it stops at the first element that is
  // not an object; what it does read must be what was written.
  if (status == json::Parser::ListStatus::ok && value) {
    check(value->isArray() && elements == value->toArray().size() && sameMembers);
  }

  if (value) {
    const std::optional<json::Value> again = parser.parse(json::toJsonText(*value));
    check(again && *again == *value);
  }
  return 0;
}
