/*
 * Checks the JSON layer in both directions: bytes become json::Value trees or a stream of picked
 * members, and values become text again. The thread through the tests is that an integer and a
 * real stay different kinds, so 7 and 7.0 give different text. Parsing reports bad input through
 * an empty optional or a ListStatus, and the tests feed it broken text to pin which one comes
 * back. A Parser is reused across many texts, including after a failure, so no call may leave
 * state that spoils the next one.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "shared/utils/StringArena.h"
#include "platform/json/JsonParser.h"
#include "platform/json/JsonValue.h"

namespace {

// EXPECT is used because ASSERT returns without a value and so does not compile in a function that
// returns one. On a parse failure the test is marked failed and goes on with a default Value, so
// later lookups in that test may fail too.
json::Value parseOrDie(const QByteArray& text) {
  json::Parser parser;
  auto value = parser.parse(text);
  EXPECT_TRUE(value.has_value()) << text.constData();
  return value.value_or(json::Value());
}

}  // namespace

// The text form must follow what was written: Qt's parser would turn 7.0 into 7.
TEST(JsonTextForm, NumbersKeepHowTheyWereWritten) {
  struct Case {
    const char* json;
    const char* text;
  };
  // Integers keep their digits, even past 64 bits. Reals are written again in short form with a
  // mark that they are real: 7.50 gives 7.5 and 1e2 gives 100.0. Plain notation reaches up to 1e20
  // and down to 0.000001; 1e21 and 1e-7 switch to an exponent. A string on its own loses its
  // quotes, but inside an array or object it keeps them.
  const Case cases[] = {
      {"7", "7"},
      {"-12", "-12"},
      {"0", "0"},
      {"7.0", "7.0"},
      {"7.5", "7.5"},
      {"7.50", "7.5"},
      {"0.1", "0.1"},
      {"-0.25", "-0.25"},
      {"1e2", "100.0"},
      {"1.5E3", "1500.0"},
      {"123456789.125", "123456789.125"},
      {"1e21", "1e+21"},
      {"1e20", "100000000000000000000.0"},
      {"0.000001", "0.000001"},
      {"1e-7", "1e-7"},
      {"1.25e-8", "1.25e-8"},
      {"9223372036854775807", "9223372036854775807"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"18446744073709551615", "18446744073709551615"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"\"007\"", "007"},
      {"\"\"", ""},
      {"true", "true"},
      {"false", "false"},
      {"null", "FALLBACK"},
      {"[1,\"a\",2.0]", "[1,\"a\",2.0]"},
      {"{\"a\":{\"b\":null}}", "{\"a\":{\"b\":null}}"},
  };
  for (const Case& c : cases) {
    // The array brackets let each fragment be read as an element. The element is copied into
    // value, because the array it comes from is a temporary that ends with this statement.
    const json::Value value = parseOrDie(QByteArray("[") + c.json + "]").toArray().at(0);
    EXPECT_EQ(json::textForm(&value, QStringLiteral("FALLBACK")), QString::fromUtf8(c.text)) << c.json;
  }
  // A null pointer, which is what find gives for a missing member, takes the fallback just as a
  // JSON null does. Without a fallback argument the text is "null".
  EXPECT_EQ(json::textForm(nullptr), QStringLiteral("null"));
  EXPECT_EQ(json::textForm(nullptr, QStringLiteral("0")), QStringLiteral("0"));
}

TEST(JsonTextForm, RealTextRoundTrips) {
  // The list includes the largest finite double, the smallest one above zero (5e-324), and 1/3,
  // which has no exact decimal form.
  for (double d : {0.1, 1.0 / 3.0, 2.5e-300, 1.7976931348623157e308, 123.456, -4.0, 5e-324}) {
    const QString text = json::realText(d);
    // Without a point or an exponent, -4.0 would be written as -4 and read back as an integer.
    EXPECT_TRUE(text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('e'))) << text.toStdString();
    // Exact comparison is intended: the text must carry enough digits to give back the same
    // double, not one close to it.
    EXPECT_EQ(text.toDouble(), d) << text.toStdString();
  }
}

TEST(JsonParser, TypesAndMembers) {
  const json::Value doc =
      parseOrDie(R"({"i":1,"r":1.0,"s":"\u00e9\n","b":false,"n":null,"a":[],"o":{},"dup":1,"dup":2})");
  ASSERT_TRUE(doc.isObject());
  EXPECT_TRUE(doc.find(QLatin1StringView("i"))->isInteger());
  EXPECT_TRUE(doc.find(QLatin1StringView("r"))->isReal());
  EXPECT_EQ(doc.find(QLatin1StringView("s"))->toString(), QString::fromUtf8("\xc3\xa9\n"));
  EXPECT_TRUE(doc.find(QLatin1StringView("b"))->isBool());
  // A member holding null is found and gives a pointer to a null value, whereas a missing name
  // gives a null pointer. Callers can tell the two apart.
  EXPECT_TRUE(doc.find(QLatin1StringView("n"))->isNull());
  EXPECT_TRUE(doc.find(QLatin1StringView("a"))->isArray());
  EXPECT_TRUE(doc.find(QLatin1StringView("o"))->isObject());
  EXPECT_EQ(doc.find(QLatin1StringView("missing")), nullptr);
  // A repeated name reads as its last value, as a map built from the text would.
  EXPECT_EQ(doc.find(QLatin1StringView("dup"))->toInt64(), 2);
  EXPECT_EQ(json::Value(1), json::Value(1));
  // Equality looks at the kind as well as the number, so integer 1 and real 1.0 differ.
  EXPECT_FALSE(json::Value(1) == json::Value(1.0));
}

TEST(JsonParser, RejectsWhatIsNotExactlyOneValue) {
  json::Parser parser;
  // Covers blank text, text left over after a complete value, cut-off text, a trailing comma, half
  // of a surrogate pair and misspelt literals.
  for (const char* text : {"", "   ", "not json", "[1] x", "[1]]", "[1] [2]", "{} {}", "\"a\" b", "[1,", "[1,]",
                           "{\"a\":}", "[\"\\uD800\"]", "<html><body>502</body></html>", "[tru]", "{\"a\":nul}"}) {
    EXPECT_FALSE(parser.parse(QByteArray(text)).has_value()) << text;
  }
  EXPECT_FALSE(parser.parse(QByteArray("[\"\xff\"]")).has_value());  // not UTF-8
  // White space around the value is allowed, and the root may be a plain number.
  EXPECT_TRUE(parser.parse(QByteArray(" [ ] \n")).has_value());
  EXPECT_TRUE(parser.parse(QByteArray("42")).has_value());
}

TEST(JsonParser, StringContentUnwrapsJsonText) {
  json::Parser parser;
  // One layer of escaping comes off: \" becomes a quote, and \\\" becomes \", which is still a
  // valid escape in the inner JSON. The result is therefore JSON text that can be parsed in turn.
  const auto inner = parser.stringContent(QByteArray(R"("[{\"category_id\":\"1\",\"name\":\"A \\\"q\\\"\"}]")"));
  ASSERT_TRUE(inner.has_value());
  EXPECT_EQ(*inner, QByteArray(R"([{"category_id":"1","name":"A \"q\""}])"));
  // A root that is not a string, or text after the closing quote, gives no result.
  EXPECT_FALSE(parser.stringContent(QByteArray("[1]")).has_value());
  EXPECT_FALSE(parser.stringContent(QByteArray("\"x\" y")).has_value());
}

TEST(JsonParser, StreamsOnlyTheAskedMembers) {
  json::Parser parser;
  // The order here fixes the slots in the callback: found[0] is id and found[1] is cat, whatever
  // order the members have in the text.
  const json::Parser::Field fields[] = {{QLatin1StringView("id")}, {QLatin1StringView("cat")}};
  // A name written with an escape is the same name.
  const QByteArray text = R"([{"id":1,"skip":[1,{"x":2}],"cat":"7\u00e9"},{"c\u0061t":"7","id":"b"},{"other":true}])";
  // With and without an arena for the strings: the same values.
  StringArena arena(8);
  // The cast gives both list elements the same type; a bare nullptr beside &arena would not
  // deduce.
  for (StringArena* strings : {static_cast<StringArena*>(nullptr), &arena}) {
    std::vector<QString> ids;
    std::vector<QString> cats;
    const auto status = parser.forEachObject(
        text, fields,
        [&](const json::Parser::Slots& found) {
          // The third object has neither name, yet the callback still runs for it with empty
          // slots. Going through textForm lets the number 1 and the string "b" share one list.
          ids.push_back(found[0] ? json::textForm(&*found[0]) : QStringLiteral("<absent>"));
          cats.push_back(found[1] ? found[1]->toString() : QStringLiteral("<absent>"));
          return true;
        },
        strings);
    EXPECT_EQ(status, json::Parser::ListStatus::ok);
    EXPECT_EQ(ids, (std::vector<QString>{"1", "b", "<absent>"}));
    EXPECT_EQ(cats, (std::vector<QString>{QString::fromUtf8("7\xc3\xa9"), "7", "<absent>"}));
  }
}

TEST(JsonParser, StreamStatusTellsTheShapes) {
  json::Parser parser;
  const json::Parser::Field fields[] = {{QLatin1StringView("id")}};
  // The callback accepts every object, so the status depends on the text alone.
  const auto run = [&](const char* text) {
    return parser.forEachObject(QByteArray(text), fields, [](const json::Parser::Slots&) { return true; });
  };
  EXPECT_EQ(run("[]"), json::Parser::ListStatus::ok);
  EXPECT_EQ(run("{\"id\":1}"), json::Parser::ListStatus::notArray);
  // A string that contains "[]" is still a string: it is not unwrapped here, which is the work of
  // stringContent.
  EXPECT_EQ(run("\"[]\""), json::Parser::ListStatus::notArray);
  EXPECT_EQ(run("[{\"id\":1},2]"), json::Parser::ListStatus::notObject);
  // A good first object does not make the list ok; a cut-off end or an extra bracket still turns
  // the status to invalid.
  EXPECT_EQ(run("[{\"id\":1},"), json::Parser::ListStatus::invalid);
  EXPECT_EQ(run("[{\"id\":1}]]"), json::Parser::ListStatus::invalid);
  EXPECT_EQ(run("garbage"), json::Parser::ListStatus::invalid);
  // A member that is not one (found by fuzzing: these threw out of the reader and ended the program).
  for (const char* broken : {"[{\"id\":1},{\"id\"}]", "[{\"id\"}]", "[{\"id\" 1}]", "[{,}]", "[{\"id\":1,}]",
                             "[{\"id\":1 \"name\":2}]", "[{1:2}]"}) {
    EXPECT_EQ(run(broken), json::Parser::ListStatus::invalid) << broken;
  }
  // Returning false from the callback ends the reading, and that gets its own status so that it is
  // not taken for an error.
  EXPECT_EQ(parser.forEachObject(QByteArray("[{},{}]"), fields, [](const json::Parser::Slots&) { return false; }),
            json::Parser::ListStatus::stopped);
}

TEST(JsonParser, ReadsTextWithoutSpareCapacity) {
  // A text whose buffer ends exactly at its last byte is copied into padded memory first.
  QByteArray exact = QByteArray::fromRawData("[1,2,3]", 7);
  json::Parser parser;
  const auto value = parser.parse(exact);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->toArray().size(), 3u);
  // Giving the memory back must leave the parser usable, so the next parse has to work again.
  parser.releaseMemory();
  EXPECT_TRUE(parser.parse(QByteArray("[{\"a\":1.0}]")).has_value());
}

TEST(JsonValue, FromQtAndBackToText) {
  const auto doc = QJsonDocument::fromJson(R"({"i":5,"r":5.5,"s":"x","l":[true,null]})");
  // Through Qt's own parser 5 arrives as an integer and 5.5 as a real.
  const json::Value value = json::fromQt(QJsonValue(doc.object()));
  EXPECT_TRUE(value.find(QLatin1StringView("i"))->isInteger());
  EXPECT_TRUE(value.find(QLatin1StringView("r"))->isReal());
  EXPECT_EQ(json::toJsonText(*value.find(QLatin1StringView("l"))), QByteArray("[true,null]"));
  EXPECT_EQ(json::toJsonText(json::Value(QStringLiteral("a\"b\\\x01"))), QByteArray("\"a\\\"b\\\\\\u0001\""));
}
