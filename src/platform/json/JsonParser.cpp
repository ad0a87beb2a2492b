#include "platform/json/JsonParser.h"

#include <simdjson.h>

#include <cstring>

#include "shared/utils/StringArena.h"

namespace json {

namespace od = simdjson::ondemand;

struct Parser::Impl {
  od::parser parser;
  // Padded copy of a text whose own buffer lacks simdjson's read-ahead padding; kept between calls.
  std::unique_ptr<char[]> padded;
  size_t paddedCapacity = 0;

  // A view of `text` that simdjson may read past the end of.
  simdjson::padded_string_view view(const QByteArray& text) {
    const size_t size = size_t(text.size());
    // Only the room after the bytes counts: the array's data may start past the beginning of its
    // allocation (capacity() counts both ends).
    const auto spare = const_cast<QByteArray&>(text).data_ptr().freeSpaceAtEnd();  // reads only
    if (spare > 0 && size_t(spare) >= simdjson::SIMDJSON_PADDING + 1) {
      return simdjson::padded_string_view(text.constData(), size, size + simdjson::SIMDJSON_PADDING);
    }
    if (paddedCapacity < size + simdjson::SIMDJSON_PADDING) {
      paddedCapacity = size + simdjson::SIMDJSON_PADDING;
      padded.reset(new char[paddedCapacity]);
    }
    if (size > 0) std::memcpy(padded.get(), text.constData(), size);
    std::memset(padded.get() + size, 0, simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(padded.get(), size, paddedCapacity);
  }

  QString string(std::string_view utf8, StringArena* arena) {
    if (arena) return arena->fromUtf8(utf8);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  }

  // Reads the current element (a value or the document root) through, checking all of it as
  // parse() does; builds its Value into `out` unless `out` is null (then nothing is built).
  template <class Node>
  simdjson::error_code materialise(Node& node, Value* out, StringArena* arena) {
    od::json_type type;
    if (auto error = node.type().get(type)) return error;
    switch (type) {
      case od::json_type::null: {
        bool isNull = false;
        if (auto error = node.is_null().get(isNull)) return error;
        if (!isNull) return simdjson::INCORRECT_TYPE;
        if (out) *out = Value();
        return simdjson::SUCCESS;
      }
      case od::json_type::boolean: {
        bool b = false;
        if (auto error = node.get_bool().get(b)) return error;
        if (out) *out = Value(b);
        return simdjson::SUCCESS;
      }
      case od::json_type::string: {
        std::string_view s;
        if (auto error = node.get_string().get(s)) return error;
        if (out) *out = Value(string(s, arena));
        return simdjson::SUCCESS;
      }
      case od::json_type::number:
        return number(node, out);
      case od::json_type::array: {
        od::array array;
        if (auto error = node.get_array().get(array)) return error;
        Array elements;
        for (auto element : array) {
          od::value v;
          if (auto error = element.get(v)) return error;
          if (!out) {
            if (auto error = materialise(v, nullptr, nullptr)) return error;
            continue;
          }
          Value made;
          if (auto error = materialise(v, &made, nullptr)) return error;
          elements.push_back(std::move(made));
        }
        if (out) *out = Value(std::move(elements));
        return simdjson::SUCCESS;
      }
      case od::json_type::object: {
        od::object object;
        if (auto error = node.get_object().get(object)) return error;
        Object members;
        for (auto field : object) {
          std::string_view key;
          if (auto error = field.unescaped_key().get(key)) return error;
          od::value v;
          if (auto error = field.value().get(v)) return error;
          if (!out) {
            if (auto error = materialise(v, nullptr, nullptr)) return error;
            continue;
          }
          Member member{QString::fromUtf8(key.data(), qsizetype(key.size())), Value()};
          if (auto error = materialise(v, &member.value, nullptr)) return error;
          members.push_back(std::move(member));
        }
        if (out) *out = Value(std::move(members));
        return simdjson::SUCCESS;
      }
    }
    return simdjson::INCORRECT_TYPE;
  }

  template <class Node>
  simdjson::error_code number(Node& node, Value* out) {
    od::number_type kind;
    if (auto error = node.get_number_type().get(kind)) return error;
    switch (kind) {
      case od::number_type::signed_integer: {
        int64_t i = 0;
        if (auto error = node.get_int64().get(i)) return error;
        if (out) *out = Value(qint64(i));
        return simdjson::SUCCESS;
      }
      case od::number_type::unsigned_integer: {
        uint64_t u = 0;
        if (!node.get_uint64().get(u)) {
          if (out) *out = Value::unsignedInteger(u);
          return simdjson::SUCCESS;
        }
        // Beyond 64 bits: keep the digits as written.
        std::string_view token;
        if (auto error = rawToken(node, token)) return error;
        size_t end = 0;
        while (end < token.size() && token[end] >= '0' && token[end] <= '9') ++end;
        if (end == 0) return simdjson::NUMBER_ERROR;
        if (out) *out = Value::bigInteger(QString::fromLatin1(token.data(), qsizetype(end)));
        return simdjson::SUCCESS;
      }
      case od::number_type::floating_point_number: {
        double d = 0;
        if (auto error = node.get_double().get(d)) return error;
        if (out) *out = Value(d);
        return simdjson::SUCCESS;
      }
    }
    return simdjson::NUMBER_ERROR;
  }

  static simdjson::error_code rawToken(od::value& node, std::string_view& out) {
    out = node.raw_json_token();
    return simdjson::SUCCESS;
  }
  static simdjson::error_code rawToken(od::document& node, std::string_view& out) {
    return node.raw_json_token().get(out);
  }

  // True when nothing but white space follows the root value that was just read.
  static bool atEnd(od::document& doc) {
    const char* location = nullptr;
    return doc.current_location().get(location) == simdjson::OUT_OF_BOUNDS;
  }
};

Parser::Parser() : m_impl(std::make_unique<Impl>()) {}

Parser::~Parser() = default;

std::optional<Value> Parser::parse(const QByteArray& text) {
  od::document doc;
  if (m_impl->parser.iterate(m_impl->view(text)).get(doc)) return std::nullopt;
  Value out;
  if (m_impl->materialise(doc, &out, nullptr)) return std::nullopt;
  if (!Impl::atEnd(doc)) return std::nullopt;
  return out;
}

bool Parser::isNonEmptyArray(const QByteArray& text) {
  od::document doc;
  if (m_impl->parser.iterate(m_impl->view(text)).get(doc)) return false;
  od::json_type type;
  if (doc.type().get(type) || type != od::json_type::array) return false;
  od::array array;
  if (doc.get_array().get(array)) return false;
  bool any = false;
  for (auto element : array) {
    od::value v;
    if (element.get(v) || m_impl->materialise(v, nullptr, nullptr)) return false;
    any = true;
  }
  return any && Impl::atEnd(doc);
}

std::optional<QByteArray> Parser::stringContent(const QByteArray& text) {
  od::document doc;
  if (m_impl->parser.iterate(m_impl->view(text)).get(doc)) return std::nullopt;
  od::json_type type;
  if (doc.type().get(type) || type != od::json_type::string) return std::nullopt;
  std::string_view s;
  if (doc.get_string().get(s)) return std::nullopt;
  QByteArray content(s.data(), qsizetype(s.size()));
  if (!Impl::atEnd(doc)) return std::nullopt;
  return content;
}

Parser::ListStatus Parser::forEachObject(const QByteArray& text, std::span<const Field> fields,
                                         const std::function<bool(const Slots&)>& each, StringArena* arena) {
  od::document doc;
  if (m_impl->parser.iterate(m_impl->view(text)).get(doc)) return ListStatus::invalid;
  od::json_type type;
  if (doc.type().get(type)) return ListStatus::invalid;
  if (type != od::json_type::array) {
    // Read the value through (building nothing) so that text that is not JSON at all is told apart
    // from another shape.
    if (m_impl->materialise(doc, nullptr, nullptr) || !Impl::atEnd(doc)) return ListStatus::invalid;
    return ListStatus::notArray;
  }
  od::array array;
  if (doc.get_array().get(array)) return ListStatus::invalid;

  Slots found(fields.size());
  for (auto element : array) {
    od::value item;
    if (element.get(item)) return ListStatus::invalid;
    od::json_type itemType;
    if (item.type().get(itemType)) return ListStatus::invalid;
    if (itemType != od::json_type::object) return ListStatus::notObject;
    od::object object;
    if (item.get_object().get(object)) return ListStatus::invalid;
    for (auto& slot : found) slot.reset();
    for (auto member : object) {
      // A member that cannot be read (no name, no value, a stray comma) is reported here: the
      // result is taken apart before anything of it is used, since using a failed result throws.
      od::field field;
      if (std::move(member).get(field)) return ListStatus::invalid;
      // Member names are compared as written; only a name with an escape in it is unescaped first.
      std::string_view key;
      const char* raw = field.key().raw();
      size_t length = 0;
      while (raw[length] != '"' && raw[length] != '\\') ++length;
      if (raw[length] == '"') {
        key = std::string_view(raw, length);
      } else if (field.unescaped_key().get(key)) {
        return ListStatus::invalid;
      }
      size_t index = 0;
      for (; index < fields.size(); ++index) {
        const QLatin1StringView name = fields[index].name;
        if (size_t(name.size()) == key.size() && std::memcmp(name.data(), key.data(), key.size()) == 0) break;
      }
      od::value& v = field.value();
      if (index == fields.size()) continue;  // not asked for: simdjson skips it
      Value made;
      if (m_impl->materialise(v, &made, arena)) return ListStatus::invalid;
      found[index] = std::move(made);
    }
    if (!each(found)) return ListStatus::stopped;
  }
  if (!Impl::atEnd(doc)) return ListStatus::invalid;
  return ListStatus::ok;
}

void Parser::releaseMemory() {
  m_impl->parser = od::parser();
  m_impl->padded.reset();
  m_impl->paddedCapacity = 0;
}

}  // namespace json
