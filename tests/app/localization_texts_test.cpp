// The compiled catalogues themselves: every key in every language, written in the language's own
// script, with the placeholder and the product name kept, and English repeated only where that is
// the right text.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Every text key with its English text, as the rest of the program quotes them.
const std::vector<std::pair<const char*, const char*>> kEnglish = {
    {"account", "Account"},
    {"add_playlist", "Add Playlist"},
    {"all", "All"},
    {"aspect_rate", "Aspect Rate"},
    {"audio_track", "Audio Track"},
    {"auto", "Auto"},
    {"auto_update_2day", "Auto-Update Live,Movie, & Series after 2 days"},
    {"auto_update_everyday", "Auto-Update Live,Movie & Series everyday"},
    {"auto_update_everytime", "Auto-Update Live,Movie & Series everytime"},
    {"automatic", "Automatic"},
    {"cancel", "Cancel"},
    {"cant_delete_demo", "You can't delete demo playlist."},
    {"cant_edit_demo", "You can't edit demo playlist."},
    {"cast", "Cast"},
    {"catch_up", "Catch Up"},
    {"change_language", "Change Language"},
    {"clear_history", "Clear History"},
    {"confirm_password", "Confirm Password"},
    {"connect", "Connect"},
    {"current_is_latest_version", "Curent version is already the latest version"},
    {"current_password_does_not_match", "Current password does not match"},
    {"current_password_is_required", "Please enter your current password"},
    {"delete", "Delete"},
    {"delete_playlist", "Delete Playlist"},
    {"delete_playlist_desc", "Click Yes to delete the playlist. Click No to cancel"},
    {"device_key", "Device Key"},
    {"edit", "Edit"},
    {"enable_subtitles", "Enable Subtitle"},
    {"enter_m3u", "Enter M3U"},
    {"epg", "Epg"},
    {"exit", "EXIT"},
    {"exit_description", "Click Yes to exit the app. Click No to cancel."},
    {"favorite", "Favorite"},
    {"find_movie", "Find Movie"},
    {"hide_live_category", "Hide Live Categories"},
    {"hide_movie_category", "Hide Movie Categories"},
    {"hide_series_category", "Hide Series Categories"},
    {"home", "Home"},
    {"hour_format_12", "12 hour format"},
    {"hour_format_24", "24 hour format"},
    {"language", "Language"},
    {"last_added_movies", "Last Added Movies"},
    {"last_added_series", "Last Added Series"},
    {"length", "Length"},
    {"live", "Live"},
    {"live_sort", "Live Channel Sort"},
    {"live_stream_format", "Live Stream Format"},
    {"live_tv", "Live TV"},
    {"m3u_is_required", "Please enter m3u"},
    {"mac_address", "Mac Address"},
    {"movies", "Movies"},
    {"net_pass", "New Password"},
    {"new_password_is_required", "Please enter a new password"},
    {"no", "No"},
    {"no_audio", "No audio tracks or not loading yet"},
    {"no_subtitle", "No subtitle or not loading yet"},
    {"notification_body", "Norvane Player is General Media Player and it doesnt include any content or playlists."},
    {"notification_title", "Norvane Player doesnt sell playlist or subscriptions"},
    {"off", "Off"},
    {"ok", "OK"},
    {"open_website", "Open Website"},
    {"order_by_added", "Order by added"},
    {"order_by_number", "Order by number"},
    {"order_by_rating", "Order by rating"},
    {"parent_account_password_changed", "Failed to change parent account password"},
    {"parent_control", "Parental Control"},
    {"parent_pass_changed", "Parent password is changed successfully."},
    {"password", "Password"},
    {"password_confirm_is_required", "Please confirm new password"},
    {"password_not_match", "Password does not match"},
    {"pip_bottom_left", "Bottom Left"},
    {"pip_bottom_right", "Bottom Right"},
    {"pip_position", "PIP Position"},
    {"pip_top_left", "Top Left"},
    {"pip_top_right", "Top Right"},
    {"play", "Play"},
    {"play_speed", "Play Speed"},
    {"playback_description", "Click YES to exit the play. Click NO to cancel"},
    {"playlist", "Playlist"},
    {"playlist_expire_date", "Playlist Expiry Date"},
    {"playlist_name", "Playlist Name"},
    {"rating", "Rating"},
    {"recently_viewed", "Recently Viewed"},
    {"reload", "Reload"},
    {"remove_favorites", "Remove from Favorite"},
    {"resume", "Resume"},
    {"resume_plyaback_from_ast_position", "Resume playback from last position?"},
    {"resume_to_watch", "Resume to Watch"},
    {"search", "Search"},
    {"search_category", "Search Category"},
    {"season", "Season"},
    {"select_background_color", "Select Background Color"},
    {"select_subtitle_color", "Select Subtitle Color"},
    {"series", "Series"},
    {"settings", "Settings"},
    {"sort_a_z", "Order by A-Z"},
    {"sort_z_a", "Order by Z-A"},
    {"sorting", "Sorting"},
    {"stop_playback", "Stop Playback?"},
    {"str_edit_playlist", "Edit Playlist"},
    {"string_default", "Default"},
    {"subtitel_background", "Subtitle Background"},
    {"subtitel_color", "Subtitle Color"},
    {"subtitel_size", "Subtitle Size"},
    {"subtitle", "Subtitle Track"},
    {"subtitle_settings", "Subtitle Settings"},
    {"time_format", "Time Format"},
    {"to_add_manage", "To add/manage the playlists, use following values on website"},
    {"trailer", "Trailer"},
    {"unknown", "Unknown"},
    {"update_descr", "Version @version is available now. Please update your app version."},
    {"update_now", "Update Now"},
    {"update_title", "New version is available now"},
    {"version", "Version"},
    {"watch_now", "Watch Now"},
    {"watch_season", "Watch Season"},
    {"yes", "Yes"},
};

// Keys whose English text is also the right text in some languages: words those languages
// borrowed ("Trailer", "Playlist", "Account"), words they share ("OK", "No", "Version", "Auto"),
// and "Live", which is the same in every language.
const QSet<QString> kMayRepeatEnglish = {
    QStringLiteral("account"),  QStringLiteral("auto"),     QStringLiteral("cast"),   QStringLiteral("epg"),
    QStringLiteral("home"),     QStringLiteral("live"),     QStringLiteral("no"),     QStringLiteral("ok"),
    QStringLiteral("password"), QStringLiteral("playlist"), QStringLiteral("series"), QStringLiteral("trailer"),
    QStringLiteral("version")};

// Describes how a language is written, as inclusive ranges of Unicode code points. The name serves
// only the failure messages. Whether ranges is empty decides which of two checks the script test
// applies.
struct Script {
  QString name;
  std::vector<std::pair<char32_t, char32_t>> ranges;  // empty: a Latin-script language
};

// Built on the first call and kept until the program ends, so callers may hold references into it.
// Each code in the test instantiation below needs an entry here, since the script test looks it up
// with at(). English has none because it is not among those codes.
const std::map<QString, Script>& scripts() {
  static const std::map<QString, Script> table = [] {
    const Script latin{QStringLiteral("Latin"), {}};
    const Script cyrillic{QStringLiteral("Cyrillic"), {{0x0400, 0x04FF}}};
    std::map<QString, Script> t;
    for (const char* code : {"fr", "pt_BR", "pt", "es", "tr", "sk", "da", "it", "de", "pl", "sq", "nl", "id", "sv"}) {
      t[QString::fromLatin1(code)] = latin;
    }
    // Serbian can be written in either alphabet; listing it here commits its catalogue to
    // Cyrillic, and a text in Latin letters would fail.
    for (const char* code : {"bg", "ru", "uk", "sr"}) t[QString::fromLatin1(code)] = cyrillic;
    t[QStringLiteral("ar")] = {QStringLiteral("Arabic"), {{0x0600, 0x06FF}}};
    t[QStringLiteral("he")] = {QStringLiteral("Hebrew"), {{0x0590, 0x05FF}}};
    t[QStringLiteral("th")] = {QStringLiteral("Thai"), {{0x0E00, 0x0E7F}}};
    t[QStringLiteral("hi")] = {QStringLiteral("Devanagari"), {{0x0900, 0x097F}}};
    // The second range holds the ready-made accented letters of Greek Extended, which lie far from
    // the basic Greek block.
    t[QStringLiteral("el")] = {QStringLiteral("Greek"), {{0x0370, 0x03FF}, {0x1F00, 0x1FFF}}};
    t[QStringLiteral("zh")] = {QStringLiteral("Han"), {{0x4E00, 0x9FFF}}};
    return t;
  }();
  return table;
}

// A single character inside a range is enough, so digits, punctuation and a kept name beside it do
// no harm. With no ranges the answer is always false, so Latin-script languages must be sorted out
// before the call. toUcs4() joins surrogate pairs, so whole code points are compared.
bool inScript(const QString& text, const Script& script) {
  for (char32_t c : text.toUcs4()) {
    for (const auto& [from, to] : script.ranges) {
      if (c >= from && c <= to) return true;
    }
  }
  return false;
}

// The catalogue is not installed on the application, so it answers for itself alone, without
// fall-backs from other languages. Returns null when loading fails, which callers must check
// before they use it.
std::unique_ptr<QTranslator> loadCatalogue(const QString& code) {
  auto catalogue = std::make_unique<QTranslator>();
  if (!catalogue->load(QStringLiteral(":/i18n/norvane_%1.qm").arg(code))) return nullptr;
  return catalogue;
}

// Empty when the catalogue has no text for the key. The catalogues are looked up by id, hence the
// null context.
QString lookUp(const QTranslator& catalogue, const char* key) {
  return catalogue.translate(nullptr, key);
}

// Runs the checks below once for each language code, on the texts a user of that language would
// get, including those Brazilian Portuguese takes from Portuguese.
class LanguageTexts : public ::testing::TestWithParam<std::string> {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, which is why textOf() can use m_own
  // without checking it.
  void SetUp() override {
    m_own = loadCatalogue(code());
    ASSERT_NE(m_own, nullptr) << "no compiled catalogue for " << GetParam();
    // Brazilian Portuguese lists only what differs from Portuguese.
    if (GetParam() == "pt_BR") {
      m_base = loadCatalogue(QStringLiteral("pt"));
      ASSERT_NE(m_base, nullptr);
    }
  }

  QString code() const { return QString::fromStdString(GetParam()); }

  // The language's own text wins and the base is asked only when that is empty. For a language
  // without a base the empty result is passed on, so a missing key is noticed and not covered up.
  QString textOf(const char* key) const {
    const QString own = lookUp(*m_own, key);
    if (!own.isEmpty() || !m_base) return own;
    return lookUp(*m_base, key);
  }

  std::unique_ptr<QTranslator> m_own;
  // Null except for "pt_BR"; textOf() takes null to mean that there is no fall-back.
  std::unique_ptr<QTranslator> m_base;
};

TEST_P(LanguageTexts, EveryKeyHasItsOwnTextWhereEnglishWouldBeWrong) {
  for (const auto& [key, english] : kEnglish) {
    const QString text = textOf(key);
    // Fatal, so the first missing key ends the test for this language; the checks after it only
    // record their failures and let the loop go on.
    ASSERT_FALSE(text.isEmpty()) << key;
    EXPECT_EQ(text, text.trimmed()) << key;
    // The comparison is exact, case included. The exceptions go by key and not by language:
    // "Playlist" for "playlist" passes in every language, while "Cancel" for "cancel" fails in
    // every one.
    if (text == QString::fromUtf8(english)) {
      EXPECT_TRUE(kMayRepeatEnglish.contains(QString::fromLatin1(key))) << key << " is left in English";
    }
  }
}

TEST_P(LanguageTexts, PlaceholderProductNameAndLiveAreKept) {
  // Exactly one: with a translated or misspelt placeholder the count would be 0, and the version
  // number would have no place to go.
  EXPECT_EQ(textOf("update_descr").count(QStringLiteral("@version")), 1);
  EXPECT_TRUE(textOf("notification_title").contains(QStringLiteral("Norvane Player")));
  EXPECT_TRUE(textOf("notification_body").contains(QStringLiteral("Norvane Player")));
  EXPECT_EQ(textOf("live"), QStringLiteral("Live"));
  // "@version" is the only placeholder there is.
  for (const auto& [key, english] : kEnglish) {
    // Wrapped so that the characters are compared; == on two plain char pointers would compare
    // addresses.
    if (QLatin1String(key) != QLatin1String("update_descr")) {
      EXPECT_FALSE(textOf(key).contains(u'@')) << key;
    }
  }
}

TEST_P(LanguageTexts, TextsAreWrittenInTheLanguagesScript) {
  // at() throws for a code without an entry, so a language added to the instantiation but not to
  // scripts() fails here instead of passing unchecked.
  const Script& script = scripts().at(code());
  // Latin words that stay as they are in every script: the product, acronyms, "Live" and the
  // letters of the alphabetical orderings.
  static const QRegularExpression kept(
      QStringLiteral("@version|Norvane Player|\\bM3U\\b|\\bMAC\\b|\\bLive\\b|\\bOK\\b|\\b[AZ]\\b"));
  // Only the plain letters A to Z count, which is enough to spot an English word left in a text of
  // another script.
  static const QRegularExpression latinLetter(QStringLiteral("[A-Za-z]"));
  for (const auto& [key, english] : kEnglish) {
    const QString text = textOf(key);
    // U+024F is the end of Latin Extended-B: the Turkish "ş" (U+015F) is below it and passes, a
    // Cyrillic "а" (U+0430) is above it and fails. Asking for letters only spares punctuation such
    // as the curly apostrophe (U+2019).
    if (script.ranges.empty()) {
      // A Latin-script language holds no letters of another script (a text pasted into the wrong file).
      for (QChar c : text) EXPECT_FALSE(c.isLetter() && c.unicode() > 0x024F) << key << ": " << text.toStdString();
      continue;
    }
    // Works on a copy, because the script check further down looks at the full text.
    QString rest = text;
    // The pattern is case-sensitive: "MAC" is taken out, but "Mac" stays and fails the next check.
    // Of an "A-Z" only the hyphen is left.
    rest.remove(kept);
    EXPECT_FALSE(rest.contains(latinLetter)) << key << " mixes in Latin words: " << text.toStdString();
    // These two may consist of nothing but "Live" or "OK" and so hold no character of the script.
    // Every other text needs at least one, which also catches a text made up of digits and signs
    // alone.
    if (key != std::string_view("live") && key != std::string_view("ok")) {
      EXPECT_TRUE(inScript(text, script)) << key << " is not written in " << script.name.toStdString();
    }
  }
}

// English is left out because each of its texts would count as untranslated; it has its own test
// below. The code doubles as the test's name, where GoogleTest allows only letters, digits and
// underscores: "pt_BR" fits, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(AllButEnglish, LanguageTexts,
                         ::testing::Values("ar", "fr", "pt_BR", "es", "th", "tr", "el", "sk", "da", "it", "sr", "hi",
                                           "de", "he", "pl", "pt", "sq", "bg", "uk", "nl", "id", "ru", "sv", "zh"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(EnglishTexts, CatalogueHoldsEveryKeyWithItsQuotedText) {
  const auto english = loadCatalogue(QStringLiteral("en"));
  ASSERT_NE(english, nullptr);
  // A missing key gives an empty text, which differs from every quoted one, so this one comparison
  // covers both presence and wording.
  for (const auto& [key, text] : kEnglish) EXPECT_EQ(lookUp(*english, key), QString::fromUtf8(text)) << key;
}

// Reads the two catalogues directly and not through the fixture, whose fall-back would hide which
// of them a text came from.
TEST(BrazilianPortugueseTexts, OverridesOnlyWhatDiffersFromPortuguese) {
  const auto brazil = loadCatalogue(QStringLiteral("pt_BR"));
  const auto portugal = loadCatalogue(QStringLiteral("pt"));
  ASSERT_NE(brazil, nullptr);
  ASSERT_NE(portugal, nullptr);
  int overrides = 0;
  for (const auto& [key, english] : kEnglish) {
    const QString own = lookUp(*brazil, key);
    // Empty means the key is left to Portuguese, which is how the Brazilian catalogue is meant to
    // leave things out.
    if (own.isEmpty()) continue;
    ++overrides;
    // An override equal to the Portuguese text adds nothing, as the fall-back would give the same,
    // and it would stay behind when the Portuguese wording is changed.
    EXPECT_NE(own, lookUp(*portugal, key)) << key << " repeats the Portuguese text";
  }
  // Its own words for the update, subtitle, playback and ordering texts, among others.
  EXPECT_GE(overrides, 40);
  // At least one key must still come from Portuguese; a full catalogue would never use the
  // fall-back. The cast avoids comparing signed with unsigned.
  EXPECT_LT(overrides, static_cast<int>(kEnglish.size()));
}

}  // namespace
