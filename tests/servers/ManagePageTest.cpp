// The playlist management page through real HTTP, as a browser without scripts uses it: sign-in
// with MAC address and device key, form posts, refusal of forged posts, escaping of shown values.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>

#include "servers/ServerTestSupport.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// A browser of one: keeps the session cookie and reads the form token of the last page.
class Browser {
 public:
  explicit Browser(int port) : m_client("127.0.0.1", port) {}

  httplib::Result get(const std::string& path) {
    auto r = m_client.Get(path, headers());
    remember(r);
    return r;
  }
  // Posts a form; the page's own token is added unless `params` carries "csrf" already.
  httplib::Result post(const std::string& path, httplib::Params params) {
    if (!params.count("csrf")) params.emplace("csrf", m_csrf);
    auto r = m_client.Post(path, headers(), params);
    remember(r);
    return r;
  }
  const std::string& csrf() const { return m_csrf; }
  const std::string& cookie() const { return m_cookie; }
  void setCookie(std::string cookie) { m_cookie = std::move(cookie); }

 private:
  httplib::Headers headers() const {
    return m_cookie.empty() ? httplib::Headers{} : httplib::Headers{{"Cookie", m_cookie}};
  }
  void remember(const httplib::Result& r) {
    if (!r) return;
    const std::string setCookie = r->get_header_value("Set-Cookie");
    if (!setCookie.empty()) m_cookie = setCookie.substr(0, setCookie.find(';'));
    static const QRegularExpression token(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]+)\""));
    const auto match = token.match(QString::fromStdString(r->body));
    if (match.hasMatch()) m_csrf = match.captured(1).toStdString();
  }
  httplib::Client m_client;
  std::string m_cookie;
  std::string m_csrf;
};

class ManagePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BackendSettings settings;
    settings.dataFolder = freshFolder(QStringLiteral("manage"));
    settings.demoPlaylistUrl = QStringLiteral("http://127.0.0.1:8471/get.php?username=demo&password=x");
    settings.starterPlaylists = {{QStringLiteral("Starter"), QStringLiteral("http://127.0.0.1:8471/list.m3u")}};
    m_backend = startBackend(settings);
    const QJsonObject answer =
        unscramble(postScrambled(m_backend.apiUrl() + "authenticate", authPayload("norvane_page")))
            .value_or(QJsonObject());
    m_mac = answer.value("mac_address").toString().toStdString();
    m_key = answer.value("device_key").toString().toStdString();
    ASSERT_FALSE(m_mac.empty());
  }

  // A browser signed in to the test device.
  Browser signedIn() {
    Browser browser(m_backend.port);
    EXPECT_EQ(browser.get("/manage/playlists/")->status, 200);
    auto r = browser.post("/manage/playlists/login", {{"mac", m_mac}, {"key", m_key}});
    EXPECT_EQ(r->status, 303);
    EXPECT_EQ(browser.get("/manage/playlists/")->status, 200);  // follow the redirect, as a browser does
    return browser;
  }

  std::vector<PlaylistRecord> playlists() {
    const auto device = m_backend.server->store().deviceById("norvane_page");
    return device ? m_backend.server->store().playlists(device->row) : std::vector<PlaylistRecord>{};
  }

  RunningBackend m_backend;
  std::string m_mac;
  std::string m_key;
};

TEST_F(ManagePageTest, SignInShowsTheDevicePlaylistsAndWrongPairsOnlyAMessage) {
  Browser browser(m_backend.port);
  auto page = browser.get("/manage/playlists/");
  ASSERT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("Mac Address"), std::string::npos);
  EXPECT_FALSE(browser.csrf().empty());
  const std::string cookie = page->get_header_value("Set-Cookie");
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);

  struct Case {
    std::string mac;
    std::string key;
  };
  const std::string wrongKey = m_key == "000000" ? "000001" : "000000";
  for (const Case& c : {Case{m_mac, wrongKey}, Case{"02:00:00:00:00:00", m_key}, Case{"", ""}}) {
    auto refused = browser.post("/manage/playlists/login", {{"mac", c.mac}, {"key", c.key}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_NE(refused->body.find("No device matches this MAC address and device key"), std::string::npos);
    EXPECT_EQ(refused->body.find("Starter"), std::string::npos) << "nothing of the device is shown";
  }

  auto signedIn = browser.post("/manage/playlists/login",
                               {{"mac", QString::fromStdString(m_mac).toLower().toStdString()}, {"key", m_key}});
  ASSERT_EQ(signedIn->status, 303);
  EXPECT_NE(signedIn->get_header_value("Set-Cookie"), "") << "a new session on sign-in";
  auto list = browser.get("/manage/playlists/");
  ASSERT_EQ(list->status, 200);
  EXPECT_NE(list->body.find("Starter"), std::string::npos);
  EXPECT_NE(list->body.find("demo"), std::string::npos);
  EXPECT_NE(list->body.find(m_mac), std::string::npos);
  // Repeated slashes reach the same page.
  EXPECT_EQ(browser.get("//manage//playlists/")->status, 200);
}

TEST_F(ManagePageTest, FormsAddEditAndDeleteWithEveryValueEscaped) {
  Browser browser = signedIn();
  const std::string hostile = "<script>alert('x')</script> & \"quotes\" %1";
  auto added = browser.post("/manage/playlists/add",
                            {{"name", hostile}, {"url", "http://evil.test/?a=\"><b>&c=1"}, {"protected", "1"}});
  ASSERT_EQ(added->status, 303);
  auto list = browser.get("/manage/playlists/?done=added");
  EXPECT_EQ(list->body.find("<script>alert"), std::string::npos);
  EXPECT_EQ(list->body.find("\"><b>"), std::string::npos);
  EXPECT_NE(list->body.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;quotes&quot; %1"),
            std::string::npos);
  EXPECT_NE(list->body.find("The playlist was added."), std::string::npos);

  auto stored = playlists();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].name.toStdString(), hostile) << "stored exactly as typed";
  EXPECT_TRUE(stored[1].isProtected);
  const std::string id = std::to_string(stored[1].id);

  auto form = browser.get("/manage/playlists/edit?id=" + id);
  ASSERT_EQ(form->status, 200);
  EXPECT_NE(form->body.find(" checked"), std::string::npos);
  ASSERT_EQ(browser.post("/manage/playlists/edit", {{"id", id}, {"name", "Calm"}, {"url", "https://calm.test/x.m3u"}})
                ->status,
            303);
  stored = playlists();
  EXPECT_EQ(stored[1].name, "Calm");
  EXPECT_FALSE(stored[1].isProtected) << "an unticked box clears the flag";

  auto invalid = browser.post("/manage/playlists/edit", {{"id", id}, {"name", "Calm"}, {"url", "not a url"}});
  EXPECT_EQ(invalid->status, 400);
  EXPECT_NE(invalid->body.find("http:// or https://"), std::string::npos);
  EXPECT_EQ(playlists()[1].url, "https://calm.test/x.m3u");

  ASSERT_EQ(browser.post("/manage/playlists/delete", {{"id", id}})->status, 303);
  EXPECT_EQ(playlists().size(), 1u);
  EXPECT_EQ(browser.post("/manage/playlists/delete", {{"id", id}})->status, 404);
  EXPECT_EQ(browser.get("/manage/playlists/edit?id=999999")->status, 404);
}

TEST_F(ManagePageTest, PostsWithoutTheSessionTokenAreRefused) {
  Browser victim = signedIn();
  Browser attacker(m_backend.port);
  attacker.get("/manage/playlists/");  // a session and token of its own

  struct Case {
    const char* what;
    std::function<httplib::Result()> post;
  };
  const std::vector<Case> cases = {
      {"no token",
       [&] {
         return victim.post("/manage/playlists/add", {{"csrf", ""}, {"name", "A"}, {"url", "http://a.test/"}});
       }},
      {"wrong token",
       [&] {
         return victim.post("/manage/playlists/add",
                            {{"csrf", std::string(64, 'a')}, {"name", "A"}, {"url", "http://a.test/"}});
       }},
      {"another session's token",
       [&] {
         return victim.post("/manage/playlists/add",
                            {{"csrf", attacker.csrf()}, {"name", "A"}, {"url", "http://a.test/"}});
       }},
      {"token without the cookie",
       [&] {
         Browser bare(m_backend.port);
         return bare.post("/manage/playlists/delete", {{"csrf", victim.csrf()}, {"id", "1"}});
       }},
      {"sign-in without a session",
       [&] {
         Browser bare(m_backend.port);
         return bare.post("/manage/playlists/login", {{"csrf", "x"}, {"mac", m_mac}, {"key", m_key}});
       }},
  };
  for (const Case& c : cases) {
    auto r = c.post();
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->status, 403) << c.what;
  }
  EXPECT_EQ(playlists().size(), 1u) << "nothing was added or deleted";

  // After signing out the old cookie is worth nothing.
  const std::string oldCookie = victim.cookie();
  ASSERT_EQ(victim.post("/manage/playlists/logout", {})->status, 303);
  Browser replay(m_backend.port);
  replay.setCookie(oldCookie);
  auto page = replay.get("/manage/playlists/");
  EXPECT_NE(page->body.find("Mac Address"), std::string::npos) << "back at the sign-in form";
}

TEST_F(ManagePageTest, RepeatedWrongKeysLockTheAddressForAWhile) {
  Browser browser(m_backend.port);
  browser.get("/manage/playlists/");
  const std::string wrongKey = m_key == "000000" ? "000001" : "000000";
  for (int i = 0; i < ManagePage::kMaxFailures; ++i) {
    ASSERT_EQ(browser.post("/manage/playlists/login", {{"mac", m_mac}, {"key", wrongKey}})->status, 401);
  }
  auto locked = browser.post("/manage/playlists/login", {{"mac", m_mac}, {"key", m_key}});
  EXPECT_EQ(locked->status, 429) << "even the right key waits";
  EXPECT_EQ(locked->body.find("Starter"), std::string::npos);
}

}  // namespace
