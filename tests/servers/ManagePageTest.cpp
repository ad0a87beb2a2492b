// The playlist management page through real HTTP, as a browser without scripts uses it: sign-in
// with MAC address and device key, form posts, refusal of forged posts, escaping of shown values.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "BusyCores.h"
#include "servers/ServerTestSupport.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// A browser of one: keeps the session cookie and reads the form token of the last page.
class Browser {
 public:
  explicit Browser(int port) : m_client("127.0.0.1", port) {}

  // Sends the cookie held so far and then takes over whatever the answer sets, so the order of
  // calls decides which session a later request belongs to.
  httplib::Result get(const std::string& path) {
    auto r = m_client.Get(path, headers());
    remember(r);
    return r;
  }
  // Posts a form; the page's own token is added unless `params` carries "csrf" already.
  httplib::Result post(const std::string& path, httplib::Params params) {
    // Params is a multimap, so adding the token without this check would send two "csrf" fields. A
    // test replaces the token by passing its own, even an empty one.
    if (!params.count("csrf")) params.emplace("csrf", m_csrf);
    auto r = m_client.Post(path, headers(), params);
    remember(r);
    return r;
  }
  const std::string& csrf() const { return m_csrf; }
  const std::string& cookie() const { return m_cookie; }
  // Changes the cookie alone; the remembered form token stays as it was.
  void setCookie(std::string cookie) { m_cookie = std::move(cookie); }

 private:
  httplib::Headers headers() const {
    // Before the first answer there is no cookie, and the header is left out altogether rather
    // than sent empty.
    return m_cookie.empty() ? httplib::Headers{} : httplib::Headers{{"Cookie", m_cookie}};
  }
  // Updates cookie and token separately, each only when the answer carries one. A redirect without
  // a form keeps the previous token, so after a change of session a page has to be fetched before
  // the next post.
  void remember(const httplib::Result& r) {
    // A request without an answer leaves the session state untouched; the caller sees the failed
    // result itself.
    if (!r) return;
    const std::string setCookie = r->get_header_value("Set-Cookie");
    // Keeps the name=value part: "name=abc; HttpOnly" becomes "name=abc". Without a semicolon
    // find() gives npos and the whole text is kept.
    if (!setCookie.empty()) m_cookie = setCookie.substr(0, setCookie.find(';'));
    // Reads the hidden field as written in the page, with the name before the value and lower-case
    // hex digits. A page that changes this spelling leaves the old token in place.
    static const QRegularExpression token(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]+)\""));
    const auto match = token.match(QString::fromStdString(r->body));
    if (match.hasMatch()) m_csrf = match.captured(1).toStdString();
  }
  httplib::Client m_client;
  std::string m_cookie;
  std::string m_csrf;
};

using testutil::BusyCores;

// One sign-in form as a session holds it: its cookie and its form token.
struct FormSession {
  // Cookie and token must come from the same visitor, since a token of another session is refused
  // with 403 before any key is checked.
  std::string cookie;
  std::string csrf;
};

// `total` sign-in posts of `mac` with `key`, sent at once from `threads` threads, each on its own
// connection; post i uses sessions[i % sessions.size()]. Gives how many answers had each status.
std::map<int, int> signInBurst(int port, const std::vector<FormSession>& sessions, const std::string& mac,
                               const std::string& key, int total, int threads = 12) {
  // Guards `statuses`, which all the workers write to.
  std::mutex mutex;
  std::map<int, int> statuses;
  // Hands out the post numbers, each exactly once. With 48 posts and 12 threads every worker draws
  // one number past the end to learn that it is done, so the counter stops at 60.
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    // Capturing by reference is sound because all workers are joined before these locals go away.
    workers.emplace_back([&] {
      // One client per thread: requests through a shared client would wait for each other and the
      // burst would not be parallel.
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(30, 0);
      for (int i = next++; i < total; i = next++) {
        // With 24 sessions, posts 0 and 24 share the first one; with a single session all the
        // posts share it.
        const FormSession& s = sessions[size_t(i) % sessions.size()];
        const auto r = client.Post("/manage/playlists/login", httplib::Headers{{"Cookie", s.cookie}},
                                   httplib::Params{{"csrf", s.csrf}, {"mac", mac}, {"key", key}});
        // Taken only after the answer has arrived, so that counting does not make the posts queue
        // up.
        std::lock_guard lock(mutex);
        // -1 counts posts that got no answer at all, so they cannot pass for a status.
        ++statuses[r ? r->status : -1];
      }
    });
  }
  // After the joins nothing writes to the map, and it can be returned without the lock.
  for (auto& w : workers) w.join();
  return statuses;
}

// Starts a backend with a data folder of its own and registers one device through the real API,
// whose MAC address and key the tests then sign in with. Tests act through a Browser over HTTP and
// compare the result with the store, read directly by playlists().
class ManagePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BackendSettings settings;
    settings.dataFolder = freshFolder(QStringLiteral("manage"));
    settings.demoPlaylistUrl = QStringLiteral("http://127.0.0.1:8471/get.php?username=demo&password=x");
    settings.starterPlaylists = {{QStringLiteral("Starter"), QStringLiteral("http://127.0.0.1:8471/list.m3u")}};
    // Derived fixtures change the settings here, since the backend takes them when it starts.
    adjust(settings);
    m_backend = startBackend(settings);
    std::tie(m_mac, m_key) = registerDevice(QStringLiteral("norvane_page"));
    // registerDevice gives empty texts when authentication fails, and every sign-in below would
    // then fail for the wrong reason.
    ASSERT_FALSE(m_mac.empty());
  }

  // Called from SetUp and not from a constructor, so an override in a derived fixture is reached.
  virtual void adjust(BackendSettings&) {}

  // MAC address and device key of a device, created at its first authentication.
  std::pair<std::string, std::string> registerDevice(const QString& deviceId) {
    // An answer that cannot be read becomes an empty object and so a pair of empty strings, which
    // callers test for.
    const QJsonObject answer =
        unscramble(postScrambled(m_backend.apiUrl() + "authenticate", authPayload(deviceId))).value_or(QJsonObject());
    return {answer.value("mac_address").toString().toStdString(), answer.value("device_key").toString().toStdString()};
  }

  // The sign-in forms of `count` fresh visitors.
  std::vector<FormSession> visitors(int count) {
    std::vector<FormSession> out;
    for (int i = 0; i < count; ++i) {
      // A new Browser has no cookie, so the page opens a separate session for each visitor. The
      // sessions stay on the server after the Browser is gone.
      Browser browser(m_backend.port);
      browser.get("/manage/playlists/");
      out.push_back({browser.cookie(), browser.csrf()});
    }
    return out;
  }

  // Never gives the real key: should the device have "000000", the wrong one is "000001".
  static std::string wrongKeyFor(const std::string& key) { return key == "000000" ? "000001" : "000000"; }

  // A browser signed in to the test device.
  Browser signedIn() {
    // The sign-in page is fetched first because the post needs its cookie and token. Sign-in
    // starts a new session, so the page is fetched again to pick up the token that belongs to it.
    Browser browser(m_backend.port);
    EXPECT_EQ(browser.get("/manage/playlists/")->status, 200);
    auto r = browser.post("/manage/playlists/login", {{"mac", m_mac}, {"key", m_key}});
    EXPECT_EQ(r->status, 303);
    EXPECT_EQ(browser.get("/manage/playlists/")->status, 200);  // follow the redirect, as a browser does
    return browser;
  }

  // Reads the store directly, past the page, so tests can tell what was saved from what is shown.
  // An unknown device gives an empty list.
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
  // HttpOnly keeps the cookie from page scripts, and SameSite=Strict keeps browsers from sending
  // it with requests coming from other sites.
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);

  struct Case {
    std::string mac;
    std::string key;
  };
  const std::string wrongKey = m_key == "000000" ? "000001" : "000000";
  // Right address with wrong key, unknown address with a right key, and both empty. All get the
  // same status and message, so the answer does not tell which half was wrong.
  for (const Case& c : {Case{m_mac, wrongKey}, Case{"02:00:00:00:00:00", m_key}, Case{"", ""}}) {
    auto refused = browser.post("/manage/playlists/login", {{"mac", c.mac}, {"key", c.key}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_NE(refused->body.find("No device matches this MAC address and device key"), std::string::npos);
    EXPECT_EQ(refused->body.find("Starter"), std::string::npos) << "nothing of the device is shown";
  }

  // The address is sent in lower case, so sign-in must not depend on the case of the hex digits.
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
  // Apart from markup and both kinds of quotes, the "%1" checks that the name is not taken for a
  // QString::arg place while the page is put together.
  const std::string hostile = "<script>alert('x')</script> & \"quotes\" %1";
  // The quote and bracket in the address would end an HTML attribute and open a tag if they were
  // written out unescaped.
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
  // The starter playlist and the new one. The demo playlist is not among the stored records, so
  // the added one has index 1.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].name.toStdString(), hostile) << "stored exactly as typed";
  EXPECT_TRUE(stored[1].isProtected);
  const std::string id = std::to_string(stored[1].id);

  auto form = browser.get("/manage/playlists/edit?id=" + id);
  ASSERT_EQ(form->status, 200);
  EXPECT_NE(form->body.find(" checked"), std::string::npos);
  // "protected" is left out, just as a browser leaves out an unticked box, so a missing field has
  // to mean false.
  ASSERT_EQ(browser.post("/manage/playlists/edit", {{"id", id}, {"name", "Calm"}, {"url", "https://calm.test/x.m3u"}})
                ->status,
            303);
  // playlists() returns copies, so they have to be read again after each change.
  stored = playlists();
  EXPECT_EQ(stored[1].name, "Calm");
  EXPECT_FALSE(stored[1].isProtected) << "an unticked box clears the flag";

  auto invalid = browser.post("/manage/playlists/edit", {{"id", id}, {"name", "Calm"}, {"url", "not a url"}});
  EXPECT_EQ(invalid->status, 400);
  EXPECT_NE(invalid->body.find("http:// or https://"), std::string::npos);
  // A refused edit must leave the stored address alone, not only show the message.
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
    // Each case holds its own request, run later in the loop. The lambdas refer to `victim` and
    // `attacker`, which outlive the list.
    std::function<httplib::Result()> post;
  };
  const std::vector<Case> cases = {
      {"no token",
       [&] {
         // The explicit empty token stops Browser::post from filling in the real one.
         return victim.post("/manage/playlists/add", {{"csrf", ""}, {"name", "A"}, {"url", "http://a.test/"}});
       }},
      {"wrong token",
       [&] {
         // Made of hex digits like a real token, so it is the value that must be refused and not
         // its form.
         return victim.post("/manage/playlists/add",
                            {{"csrf", std::string(64, 'a')}, {"name", "A"}, {"url", "http://a.test/"}});
       }},
      {"another session's token",
       [&] {
         // This token is genuine but belongs to another visitor, so it is not enough that the
         // server knows it: it must match the session of the cookie.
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
         // Address and key are right here, yet the answer is 403: a post without a session does
         // not sign anybody in.
         return bare.post("/manage/playlists/login", {{"csrf", "x"}, {"mac", m_mac}, {"key", m_key}});
       }},
  };
  for (const Case& c : cases) {
    auto r = c.post();
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->status, 403) << c.what;
  }
  // The one playlist left is the starter playlist from SetUp.
  EXPECT_EQ(playlists().size(), 1u) << "nothing was added or deleted";

  // After signing out the old cookie is worth nothing.
  const std::string oldCookie = victim.cookie();
  ASSERT_EQ(victim.post("/manage/playlists/logout", {})->status, 303);
  // A separate browser presents the old cookie, so nothing but that cookie could bring the session
  // back.
  Browser replay(m_backend.port);
  replay.setCookie(oldCookie);
  auto page = replay.get("/manage/playlists/");
  EXPECT_NE(page->body.find("Mac Address"), std::string::npos) << "back at the sign-in form";
}

TEST_F(ManagePageTest, RepeatedWrongKeysLockTheAddressForAWhile) {
  Browser browser(m_backend.port);
  browser.get("/manage/playlists/");
  const std::string wrongKey = m_key == "000000" ? "000001" : "000000";
  // Every failure up to the limit is still answered as a wrong key with 401. The lock shows from
  // the next post on.
  for (int i = 0; i < ManagePage::kMaxFailures; ++i) {
    ASSERT_EQ(browser.post("/manage/playlists/login", {{"mac", m_mac}, {"key", wrongKey}})->status, 401);
  }
  auto locked = browser.post("/manage/playlists/login", {{"mac", m_mac}, {"key", m_key}});
  EXPECT_EQ(locked->status, 429) << "even the right key waits";
  EXPECT_EQ(locked->body.find("Starter"), std::string::npos);
}

TEST_F(ManagePageTest, ParallelWrongKeysNeverPassTheLimit) {
  BusyCores busy;
  // The database busy with writes meanwhile, so sign-ins wait for their key lookup with many others.
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    BackendStore& store = m_backend.server->store();
    const auto device = store.deviceById(QStringLiteral("norvane_page"));
    while (device && !stop) {
      // Deletes each playlist right after adding it, so the store sees steady writes without
      // growing.
      if (auto added = store.addPlaylist(device->row, QStringLiteral("Busy"), QStringLiteral("http://b.test/"), false))
        store.deletePlaylist(device->row, added->id);
    }
  });
  // Runs on every way out, including a failed ASSERT. Destroying a std::thread that was not joined
  // ends the process. The guard is declared after `stop` and `writer`, so it runs while both still
  // exist.
  const auto stopWriter = qScopeGuard([&] {
    stop = true;
    writer.join();
  });
  struct Case {
    const char* what;
    int sessions;
  };
  // With one visitor all posts share a session; with 24 each session sends two. The limit must
  // come out the same, so it cannot be kept per session.
  for (const Case& c : {Case{"one visitor", 1}, Case{"many visitors", 24}}) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(std::string(c.what) + " round " + std::to_string(round));
      // Every round uses a new device, since the lock from the round before would refuse all its
      // posts.
      const auto [mac, key] = registerDevice(QStringLiteral("burst_%1_%2").arg(c.sessions).arg(round));
      ASSERT_FALSE(mac.empty());
      const auto statuses = signInBurst(m_backend.port, visitors(c.sessions), mac, wrongKeyFor(key), 48);
      // Exactly the limit, not merely at most. A server that looked up the key first and counted
      // afterwards would let further posts through while the lookups wait. Together with the next
      // check all 48 posts are accounted for, so none may end with another status.
      EXPECT_EQ(statuses.count(401) ? statuses.at(401) : 0, ManagePage::kMaxFailures) << "wrong keys checked";
      EXPECT_EQ(statuses.count(429) ? statuses.at(429) : 0, 48 - ManagePage::kMaxFailures) << "refused unchecked";
      // A fresh session with the right key still meets the lock, which belongs to the device's
      // address and not to the visitor.
      Browser owner(m_backend.port);
      owner.get("/manage/playlists/");
      EXPECT_EQ(owner.post("/manage/playlists/login", {{"mac", mac}, {"key", key}})->status, 429)
          << "the right key waits too";
    }
  }
}

// Tables small enough to fill: sessions and sign-in records are bounded, and filling them never
// ends a lock or a recently used signed-in session.
class ManagePageSmallTablesTest : public ManagePageTest {
 protected:
  // Leaves room for the four visitors used below, so that none of their sessions is pushed out
  // during the sign-in record test.
  static constexpr std::size_t kSessions = 6;
  // Eight places: the lock on the test device takes one, and seven further locks fill the rest.
  static constexpr std::size_t kRecords = 8;
  void adjust(BackendSettings& settings) override {
    settings.maxSessions = kSessions;
    settings.maxSignInRecords = kRecords;
  }
};

TEST_F(ManagePageSmallTablesTest, SignInRecordsStayBoundedAndLocksHoldWhenTheTableFills) {
  BusyCores busy;
  const auto form = visitors(4);
  // Locks the test device first; the flood below must not remove that record. Indexing the map
  // gives 0 for a status that never came.
  ASSERT_EQ(signInBurst(m_backend.port, form, m_mac, wrongKeyFor(m_key), ManagePage::kMaxFailures)[401],
            ManagePage::kMaxFailures);

  // Wrong sign-ins for many other addresses from many visitors: older unlocked records make room.
  std::vector<std::thread> senders;
  // The threads only count surprises here, and the check follows once they are joined.
  std::atomic<int> unexpected{0};
  for (int t = 0; t < 6; ++t) {
    // `t` is copied because the loop goes on changing it; the other locals are shared and outlive
    // the threads.
    senders.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        // Gives 60 different addresses, far more than the eight records: sender 3 at step 7 uses
        // "02:00:00:00:03:07". No address repeats, so none comes near a lock by itself.
        const std::string mac =
            QStringLiteral("02:00:00:00:%1:%2").arg(t, 2, 10, QChar('0')).arg(i, 2, 10, QChar('0')).toStdString();
        const auto statuses = signInBurst(m_backend.port, {form[size_t(i) % form.size()]}, mac, "123456", 1, 1);
        if (statuses.count(401) != 1) ++unexpected;
      }
    });
  }
  for (auto& s : senders) s.join();
  EXPECT_EQ(unexpected, 0) << "a table with room for an unlocked record takes every new address";
  EXPECT_LE(m_backend.server->page().signInRecordCount(), kRecords);
  // The right key is sent, so only a lock that is still in place can explain the 429.
  EXPECT_EQ(signInBurst(m_backend.port, form, m_mac, m_key, 1)[429], 1) << "the lock survived the flood";

  // Locks fill every place: a new address is refused unchecked rather than guessed at uncounted.
  for (std::size_t n = 1; n < kRecords; ++n) {
    const std::string mac = "02:00:00:00:FF:" + std::to_string(10 + n);
    signInBurst(m_backend.port, form, mac, "123456", ManagePage::kMaxFailures);
  }
  EXPECT_EQ(m_backend.server->page().signInRecordCount(), kRecords);
  // Already the first wrong key for an unknown address gets 429, not 401: with no place to count
  // it, it is not checked.
  EXPECT_EQ(signInBurst(m_backend.port, form, "02:00:00:00:FF:99", "123456", 3)[429], 3);
  EXPECT_EQ(signInBurst(m_backend.port, form, m_mac, m_key, 1)[429], 1);
}

TEST_F(ManagePageSmallTablesTest, SessionsStayWithinTheCapAndActiveSignInsOutliveAFlood) {
  std::vector<Browser> signedIn;
  // Twelve sign-ins against six places, so the earlier sessions have to give way while the later
  // ones are being opened.
  for (std::size_t i = 0; i < 2 * kSessions; ++i) {
    // The class name is needed because the local vector hides the method of the same name.
    signedIn.push_back(ManagePageTest::signedIn());
    EXPECT_LE(m_backend.server->page().sessionCount(), kSessions);
  }
  // Anonymous visitors by the dozen; the signed-in browser in use keeps its session.
  Browser& current = signedIn.back();
  for (int i = 0; i < 5 * int(kSessions); ++i) {
    // A temporary browser: its session is used once and then left behind on the server.
    Browser(m_backend.port).get("/manage/playlists/");
    // Used again after every four visitors, fewer than the six places, so the session is never the
    // one unused for longest when room is needed.
    if (i % 4 == 0) {
      const auto page = current.get("/manage/playlists/");
      ASSERT_NE(page->body.find("Starter"), std::string::npos) << "still signed in after " << i << " visitors";
    }
    EXPECT_LE(m_backend.server->page().sessionCount(), kSessions);
  }
  // The least recently used signed-in session made room: its browser is back at the sign-in form.
  EXPECT_NE(signedIn.front().get("/manage/playlists/")->body.find("Mac Address"), std::string::npos);
}

}  // namespace
