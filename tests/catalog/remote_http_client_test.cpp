#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "TestServers.h"
#include "TestUtil.h"
#include "platform/http/HttpClient.h"

using namespace std::chrono_literals;
using testutil::Answer;
using testutil::RecordedRequest;
using testutil::TestServer;

namespace {

// Far above every answer of the cases that are not about the limit.
constexpr qint64 kLimit = 16 * 1024 * 1024;

HttpResponse run(QCoro::Task<HttpResponse> task) {
  return testutil::await(std::move(task));
}

enum class Call { get, post, download };

const char* callName(Call call) {
  switch (call) {
    case Call::get:
      return "get";
    case Call::post:
      return "post";
    case Call::download:
      return "download";
  }
  return "?";
}

// One request of the kind `call` to `url`; a download goes to `file`.
QCoro::Task<HttpResponse> request(HttpClient& client, Call call, const QString& url, qint64 maxBytes,
                                  const QString& file) {
  switch (call) {
    case Call::get:
      return client.get(QUrl(url), maxBytes);
    case Call::post:
      return client.postJson(QUrl(url), QJsonObject{{QStringLiteral("data"), QStringLiteral("x")}}, maxBytes);
    case Call::download:
      break;
  }
  return client.download(QUrl(url), file, maxBytes);
}

}  // namespace

TEST(RemoteHttpClient, GetAndPostCarryTheUserAgentAndBody) {
  TestServer server;
  server.route(QStringLiteral("GET"), QStringLiteral("/list"),
               [](const RecordedRequest&) { return Answer::bytes(R"([{"id":1}])", "text/html"); });
  server.route(QStringLiteral("POST"), QStringLiteral("/echo"),
               [](const RecordedRequest& r) { return Answer::bytes(r.body, "application/json", 201); });
  HttpClient client;

  const HttpResponse got = run(client.get(QUrl(server.baseUrl() + QStringLiteral("/list?a=1&b=x%20y")), kLimit));
  EXPECT_TRUE(got.succeeded());
  EXPECT_EQ(got.status, 200);
  // Decoded JSON whatever the declared content type.
  ASSERT_TRUE(got.json().has_value());
  EXPECT_EQ(got.json()->toArray().first().toObject().value(QStringLiteral("id")).toInt(), 1);

  const QJsonObject payload{{QStringLiteral("data"), QStringLiteral("Zm9v")}};
  const HttpResponse posted = run(client.postJson(QUrl(server.baseUrl() + QStringLiteral("/echo")), payload, kLimit));
  EXPECT_TRUE(posted.succeeded());
  EXPECT_EQ(posted.status, 201);
  EXPECT_EQ(posted.jsonObject(), payload);

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].method, QStringLiteral("GET"));
  EXPECT_EQ(requests[0].queryValue(QStringLiteral("b")), QStringLiteral("x y"));
  EXPECT_EQ(requests[1].method, QStringLiteral("POST"));
  EXPECT_EQ(requests[1].body, QByteArray(R"({"data":"Zm9v"})"));
  EXPECT_EQ(requests[1].header("content-type"), QByteArray("application/json"));
  for (const auto& r : requests) EXPECT_EQ(r.header("User-Agent"), QByteArray("Norvane Player"));
}

TEST(RemoteHttpClient, StatusDecidesSuccess) {
  struct Case {
    int status;
    bool ok;
  };
  TestServer server;
  HttpClient client;
  for (const Case c : {Case{200, true}, Case{204, true}, Case{299, true}, Case{300, false}, Case{401, false},
                       Case{404, false}, Case{500, false}, Case{503, false}}) {
    server.route({}, QStringLiteral("/s"), [c](const RecordedRequest&) {
      return Answer::bytes("{\"status\":" + QByteArray::number(c.status) + "}", "application/json", c.status);
    });
    const HttpResponse r = run(client.get(QUrl(server.baseUrl() + QStringLiteral("/s")), kLimit));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.succeeded(), c.ok) << c.status;
    EXPECT_EQ(r.failure, c.ok ? HttpFailure::none : HttpFailure::status) << c.status;
    // The body of a failed answer is kept for the caller.
    if (c.status != 204) {
      EXPECT_FALSE(r.body.isEmpty()) << c.status;
    }
  }
}

TEST(RemoteHttpClient, NoConnectionIsAFailureValue) {
  HttpClient client;
  const HttpResponse refused = run(client.get(QUrl(TestServer::closedUrl() + QStringLiteral("/x")), kLimit));
  EXPECT_FALSE(refused.succeeded());
  EXPECT_EQ(refused.failure, HttpFailure::connection);
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.errorText.isEmpty());

  // An empty base address (no backend configured) gives a relative, host-less address.
  const HttpResponse invalid = run(client.postJson(QUrl(QStringLiteral("authenticate")), {}, kLimit));
  EXPECT_EQ(invalid.failure, HttpFailure::connection);
}

// The receive time-out is an idle time-out: a held answer is cut off, a slow steady one is not.
TEST(RemoteHttpClient, ReceiveTimeOutCutsIdleAnswersOnly) {
  TestServer server;
  server.route({}, QStringLiteral("/slow"), [](const RecordedRequest&) {
    Answer a = Answer::bytes(QByteArray(4000, 'x'));
    a.dripInterval = 150ms;  // 8 pieces over about 1.2 s, never idle for 400 ms
    a.dripChunk = 500;
    return a;
  });
  server.serve(QStringLiteral("/held"), "[1]");
  server.stallFor(1500ms, QStringLiteral("/held"));
  HttpClient client(HttpTimeouts{5000ms, 5000ms, 400ms});

  const HttpResponse held = run(client.get(QUrl(server.baseUrl() + QStringLiteral("/held")), kLimit));
  EXPECT_EQ(held.failure, HttpFailure::timeout);
  EXPECT_EQ(held.errorText, QStringLiteral("receive time-out"));

  const HttpResponse slow = run(client.get(QUrl(server.baseUrl() + QStringLiteral("/slow")), kLimit));
  EXPECT_TRUE(slow.succeeded()) << slow.errorText.toStdString();
  EXPECT_EQ(slow.body.size(), 4000);

  // A hold shorter than the time-out is just a slow answer.
  server.clearFaults();
  server.stallFor(150ms, QStringLiteral("/held"));
  EXPECT_TRUE(run(client.get(QUrl(server.baseUrl() + QStringLiteral("/held")), kLimit)).succeeded());
}

TEST(RemoteHttpClient, GarbageIsNotJson) {
  TestServer server;
  server.serve(QStringLiteral("/g"), "{}");
  server.answerGarbage();
  HttpClient client;
  const HttpResponse r = run(client.get(QUrl(server.baseUrl() + QStringLiteral("/g")), kLimit));
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.body, TestServer::garbage());
  EXPECT_FALSE(r.json().has_value());
  EXPECT_FALSE(r.jsonObject().has_value());
}

TEST(RemoteHttpClient, ParseJsonValueTakesExactlyOneValue) {
  struct Case {
    QByteArray text;
    bool ok;
  };
  for (const Case& c : {Case{"{\"a\":1}", true}, Case{"[1,2]", true}, Case{"\"[{\\\"a\\\":1}]\"", true},
                        Case{" 42 ", true}, Case{"null", true}, Case{"true", true}, Case{"", false}, Case{"1,2", false},
                        Case{"{} {}", false}, Case{"[1]]", false}, Case{"1],[2", false}, Case{"<html>", false}}) {
    EXPECT_EQ(HttpResponse::parseJsonValue(c.text).has_value(), c.ok) << c.text.toStdString();
  }
  // JSON text: a string whose content is itself JSON stays a string at this level.
  EXPECT_EQ(HttpResponse::parseJsonValue("\"[1]\"")->toString(), QStringLiteral("[1]"));
}

TEST(RemoteHttpClient, DownloadWritesTheFileOrLeavesNone) {
  TestServer server;
  QByteArray payload;
  for (int i = 0; i < 200000; ++i) payload.append(static_cast<char>(i * 7));
  server.serve(QStringLiteral("/setup.exe"), payload, "application/octet-stream");
  QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/download-XXXXXX"));
  HttpClient client;

  const QString target = dir.filePath(QStringLiteral("Norvane Player v1.2.3.exe"));
  const HttpResponse ok = run(client.download(QUrl(server.baseUrl() + QStringLiteral("/setup.exe")), target, kLimit));
  EXPECT_TRUE(ok.succeeded());
  EXPECT_EQ(ok.status, 200);
  EXPECT_TRUE(ok.body.isEmpty());
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), payload);
  file.close();

  const QString missing = dir.filePath(QStringLiteral("missing.exe"));
  const HttpResponse notFound =
      run(client.download(QUrl(server.baseUrl() + QStringLiteral("/nope.exe")), missing, kLimit));
  EXPECT_EQ(notFound.failure, HttpFailure::status);
  EXPECT_EQ(notFound.status, 404);
  EXPECT_FALSE(QFile::exists(missing));

  const HttpResponse unwritable = run(client.download(QUrl(server.baseUrl() + QStringLiteral("/setup.exe")),
                                                      dir.filePath(QStringLiteral("no/such/folder/x.exe")), kLimit));
  EXPECT_EQ(unwritable.failure, HttpFailure::file);
}

TEST(RemoteHttpClient, RequestOutlivesItsClient) {
  TestServer server;
  server.serve(QStringLiteral("/late"), "[7]");
  server.stallFor(200ms);
  auto client = std::make_unique<HttpClient>();
  auto task = client->get(QUrl(server.baseUrl() + QStringLiteral("/late")), kLimit);
  client.reset();
  const HttpResponse r = run(std::move(task));
  EXPECT_TRUE(r.succeeded());
  EXPECT_EQ(r.body, QByteArray("[7]"));
}

// An answer far past the limit is cut off as it passes it, whether or not it says its length and
// whatever the call: the server sees the connection closed long before its body is out, the caller
// gets tooLarge with no body, and a download leaves no file.
TEST(RemoteHttpClient, AnAnswerPastTheLimitIsAbortedAndKeepsNothing) {
  constexpr qint64 kMaxBytes = 1024 * 1024;
  constexpr qint64 kHuge = 512LL * 1024 * 1024;
  TestServer server;
  server.route({}, QStringLiteral("/length"), [](const RecordedRequest&) { return Answer::generated(kHuge, false); });
  server.route({}, QStringLiteral("/chunked"), [](const RecordedRequest&) { return Answer::generated(kHuge, true); });
  QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/limit-XXXXXX"));
  HttpClient client;

  int cutOff = 0;
  for (const Call call : {Call::get, Call::post, Call::download}) {
    for (const char* path : {"/length", "/chunked"}) {
      SCOPED_TRACE(std::string(callName(call)) + " " + path);
      const QString file = dir.filePath(QStringLiteral("answer-%1").arg(cutOff));
      const HttpResponse r = run(request(client, call, server.baseUrl() + QLatin1String(path), kMaxBytes, file));
      EXPECT_EQ(r.failure, HttpFailure::tooLarge);
      EXPECT_FALSE(r.succeeded());
      EXPECT_EQ(r.status, 200);
      EXPECT_TRUE(r.body.isEmpty());
      EXPECT_TRUE(r.errorText.contains(QLatin1String("larger than the limit of 1048576 bytes")))
          << r.errorText.toStdString();
      EXPECT_FALSE(QFile::exists(file));
      // The server's write fails once the client has closed: the rest of the body never goes out.
      EXPECT_TRUE(server.waitForCutOffAnswers(++cutOff)) << "the answer was sent to its end";
    }
  }
  EXPECT_EQ(server.cutOffAnswers(), cutOff);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A declared length over the limit ends the request as the headers arrive: the body is held back by
// the server for far longer than the case waits, so only the Content-Length can have told.
TEST(RemoteHttpClient, ADeclaredLengthOverTheLimitFailsBeforeTheBody) {
  TestServer server;
  server.route({}, QStringLiteral("/held"), [](const RecordedRequest&) {
    Answer a = Answer::generated(64LL * 1024 * 1024, false);
    a.dripInterval = 10min;
    return a;
  });
  QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/limit-XXXXXX"));
  HttpClient client;
  for (const Call call : {Call::get, Call::post, Call::download}) {
    SCOPED_TRACE(callName(call));
    const QString file = dir.filePath(QStringLiteral("held"));
    const auto r =
        testutil::awaitWithin(request(client, call, server.baseUrl() + QStringLiteral("/held"), 4096, file), 10s);
    ASSERT_TRUE(r.has_value()) << "the request waited for a body it could not take";
    EXPECT_EQ(r->failure, HttpFailure::tooLarge);
    EXPECT_EQ(r->errorText, QStringLiteral("answer of 67108864 bytes is larger than the limit of 4096 bytes"));
    EXPECT_FALSE(QFile::exists(file));
  }
}

// The limit is the largest body taken: one of exactly that size arrives whole, one byte more does
// not, with or without a declared length (a chunked answer is only known to be too long at its end).
TEST(RemoteHttpClient, TheLimitIsTheLargestBodyTaken) {
  constexpr qint64 kMaxBytes = 100000;
  struct Case {
    qint64 size;
    bool chunked;
    bool ok;
  };
  TestServer server;
  QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/limit-XXXXXX"));
  HttpClient client;
  for (const Case c : {Case{kMaxBytes, false, true}, Case{kMaxBytes, true, true}, Case{kMaxBytes + 1, false, false},
                       Case{kMaxBytes + 1, true, false}, Case{0, true, true}}) {
    server.route({}, QStringLiteral("/a"),
                 [c](const RecordedRequest&) { return Answer::generated(c.size, c.chunked); });
    for (const Call call : {Call::get, Call::download}) {
      SCOPED_TRACE(std::string(callName(call)) + " size " + std::to_string(c.size) + (c.chunked ? " chunked" : ""));
      const QString file = dir.filePath(QStringLiteral("a"));
      const HttpResponse r = run(request(client, call, server.baseUrl() + QStringLiteral("/a"), kMaxBytes, file));
      EXPECT_EQ(r.failure, c.ok ? HttpFailure::none : HttpFailure::tooLarge) << r.errorText.toStdString();
      EXPECT_EQ(call == Call::download ? QFileInfo(file).size() : r.body.size(), c.ok ? c.size : 0);
      EXPECT_EQ(QFile::exists(file), c.ok && call == Call::download);
      QFile::remove(file);
    }
  }
}
