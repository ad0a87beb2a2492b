// The one JSON string writer shared by the catalogue's JSON layer and the store's dump.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include "shared/utils/JsonString.h"

TEST(JsonString, EscapesWhatJsonRequiresAndCopiesTheRest) {
  const struct {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {QByteArray("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"/ and \x7f stay", "\"/ and \x7f stay\""},
      {"grüße 世界 🎬", "\"grüße 世界 🎬\""},
  };
  for (const auto& c : cases) {
    QByteArray out = "prefix:";
    appendJsonString(out, c.in);
    EXPECT_EQ(out, "prefix:" + c.out) << c.in.toStdString();
    // What a JSON reader makes of it is the text itself.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + c.out + "]");
    EXPECT_EQ(doc.array().at(0).toString(), QString::fromUtf8(c.in)) << c.in.toStdString();
  }
}
