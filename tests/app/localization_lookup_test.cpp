// Choosing the table for a locale and putting a language in force: the deprecated codes, Brazilian
// Portuguese falling back to Portuguese, the application's translators (qsTrId) and QML bindings.

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

#include "blocs/localization/AppLocalizations.h"

// Exercises language selection in two stages: first the static lookups of AppLocalizations on
// plain codes, then the single shared instance, whose language a fixture resets to English around
// each test. The later tests switch with setLanguage() and read the outcome through text(),
// qtTrId() and a live QML object, so these routes must give matching answers. The import links in
// the statically built QML plugin, which the `import Norvane` in the last test relies on.
Q_IMPORT_QML_PLUGIN(NorvanePlugin)

namespace {

// Letter case, separator, script, encoding and modifier do not matter, and the region counts only
// for Brazil: "zh_Hans_CN" gives "zh", but "pt_Latn_BR" gives "pt_BR". An empty table means no
// match; resolve() does not fall back to English itself, setLanguage() does.
TEST(LocalizationLookup, ResolvesLocaleNamesToTables) {
  const struct {
    const char* locale;
    const char* table;
  } cases[] = {
      {"de", "de"},
      {"DE", "de"},
      {"en_US", "en"},
      {"en_GB", "en"},
      {"pt", "pt"},
      {"pt_PT", "pt"},
      {"pt_BR", "pt_BR"},
      {"pt_br", "pt_BR"},  // as the language preference is stored
      {"pt-BR", "pt_BR"},
      {"pt_Latn_BR", "pt_BR"},
      {"de_DE.UTF-8", "de"},
      {"sr_RS@latin", "sr"},
      {"zh_Hans_CN", "zh"},
      {"zh_TW", "zh"},
      {"iw", "he"},  // deprecated codes the system may still report
      {"iw_IL", "he"},
      {"in_ID", "id"},
      {"ji", ""},  // Yiddish: mapped, but not one of ours
      {"mo", ""},
      {"ja_JP", ""},
      {"C", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppLocalizations::resolve(QString::fromLatin1(c.locale)), QString::fromLatin1(c.table)) << c.locale;
  }
  // resolve("ji") is empty just as for an unknown code, so only this line shows that the old code
  // is really mapped, and in upper case too.
  EXPECT_EQ(AppLocalizations::canonicalLanguage(QStringLiteral("JI")), QStringLiteral("yi"));
}

TEST(LocalizationLookup, EverySupportedCodeResolvesToItselfAndHasAName) {
  const QStringList codes = AppLocalizations::supportedLanguages();
  // Fatal, because first() below needs a non-empty list. A new language changes this count and the
  // expected table of the next test.
  ASSERT_EQ(codes.size(), 25);
  EXPECT_EQ(codes.first(), QStringLiteral("ar"));
  for (const QString& code : codes) {
    // "pt_BR" is the telling case: if the region were dropped it would come back as "pt".
    EXPECT_EQ(AppLocalizations::resolve(code), code);
    EXPECT_FALSE(AppLocalizations::languageName(code).isEmpty()) << code.toStdString();
  }
  // The setting has an order of its own, so sorted copies are compared. A code that is missing,
  // added or doubled in either list still makes them differ.
  QStringList choices = AppLocalizations::languageChoices();
  QStringList sortedCodes = codes;
  choices.sort();
  sortedCodes.sort();
  EXPECT_EQ(choices, sortedCodes);
}

TEST(LocalizationLookup, LanguageSettingListsEveryTableWithItsOwnName) {
  const std::pair<const char*, const char*> expected[] = {
      {"ar", "Arabic"},     {"fr", "Français"},         {"pt_BR", "Brasil"}, {"pt", "Português"}, {"es", "Español"},
      {"en", "English"},    {"it", "Italiano"},         {"de", "Deutsch"},   {"th", "Thai"},      {"tr", "Türkce"},
      {"el", "Ελληνικά"},   {"sk", "Slovák"},           {"da", "Danska"},    {"sr", "Српски"},    {"hi", "हिन्दी"},
      {"he", "עברית"},      {"pl", "Polskie"},          {"sq", "Shqiptare"}, {"bg", "български"}, {"uk", "Український"},
      {"nl", "Nederlands"}, {"id", "bahasa Indonesia"}, {"ru", "Русский"},   {"sv", "Svenska"},   {"zh", "中文"}};
  QStringList codes;
  // The codes are collected in table order while the names are checked, so the same rows also
  // serve for the order check after the loop.
  for (const auto& [code, name] : expected) {
    codes.append(QString::fromLatin1(code));
    EXPECT_EQ(AppLocalizations::languageName(QString::fromLatin1(code)), QString::fromUtf8(name)) << code;
  }
  EXPECT_EQ(AppLocalizations::languageChoices(), codes) << "in the order the setting lists them";
  // A code without a table has no name. Null and empty strings compare equal in Qt, so either
  // would pass.
  EXPECT_EQ(AppLocalizations::languageName(QStringLiteral("ja")), QString());
}

TEST(LocalizationLookup, RightToLeftAndLocales) {
  for (const char* rtl : {"ar", "ar_EG", "he", "iw"}) EXPECT_TRUE(AppLocalizations::isRightToLeft(rtl)) << rtl;
  // Persian is right to left but not one of ours: English is shown, left to right.
  for (const char* ltr : {"en", "fr", "zh", "fa", ""}) EXPECT_FALSE(AppLocalizations::isRightToLeft(ltr)) << ltr;

  EXPECT_EQ(AppLocalizations::localeFor(QStringLiteral("pt_br")).territory(), QLocale::Brazil);
  // A bare "pt" has to be tied to Portugal explicitly: the Unicode default territory for
  // Portuguese is Brazil, which a plain QLocale("pt") would pick.
  EXPECT_EQ(AppLocalizations::localeFor(QStringLiteral("pt")).territory(), QLocale::Portugal);
  EXPECT_EQ(AppLocalizations::localeFor(QStringLiteral("sr")).script(), QLocale::CyrillicScript);
  EXPECT_EQ(AppLocalizations::localeFor(QStringLiteral("iw")).language(), QLocale::Hebrew);
  // An unknown code gets the English locale, in line with the English texts shown for it.
  EXPECT_EQ(AppLocalizations::localeFor(QStringLiteral("xx")).language(), QLocale::English);
}

// Language in force is process-wide: every test starts and ends in English.
class LanguageInForce : public ::testing::Test {
 protected:
  void SetUp() override { AppLocalizations::instance()->setLanguage(QStringLiteral("en")); }
  // GoogleTest runs TearDown() even after a failed ASSERT, so a test that stops half way does not
  // hand its language on to the next one.
  void TearDown() override { AppLocalizations::instance()->setLanguage(QStringLiteral("en")); }
  AppLocalizations& l10n() { return *AppLocalizations::instance(); }
};

TEST_F(LanguageInForce, BrazilianPortugueseFallsBackToPortugueseForWhatItDoesNotOverride) {
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("pt_br")));
  EXPECT_EQ(l10n().language(), QStringLiteral("pt_BR"));
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("password")), QStringLiteral("Senha"));
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("settings")), QStringLiteral("Configurações"));
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("yes")), QStringLiteral("Sim"));  // Portuguese
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("season")), QStringLiteral("Temporada"));

  // Key by key: the Brazilian text where there is one, the Portuguese one otherwise.
  QTranslator brazil;
  QTranslator portugal;
  // Loaded on their own and not installed, so each translator answers from its own file only and
  // the expected text is worked out independently of text().
  ASSERT_TRUE(brazil.load(QStringLiteral(":/i18n/norvane_pt_BR.qm")));
  ASSERT_TRUE(portugal.load(QStringLiteral(":/i18n/norvane_pt.qm")));
  for (const char* key : {"update_descr", "update_title", "subtitle_settings", "resume", "order_by_rating", "all",
                          "movies", "subtitel_size", "cancel"}) {
    // The texts are looked up by id: there is no context, and the key stands where the source text
    // would. An empty result means Brazilian Portuguese does not override this key.
    const QString own = brazil.translate(nullptr, key);
    EXPECT_EQ(AppLocalizations::text(QString::fromLatin1(key)), own.isEmpty() ? portugal.translate(nullptr, key) : own)
        << key;
  }

  // Going from the variant to its base must drop the overrides: "password" changes from "Senha" to
  // "Palavra-passe".
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("pt")));
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("password")), QStringLiteral("Palavra-passe"));
}

TEST_F(LanguageInForce, DeprecatedCodeGivesHebrewRightToLeft) {
  // Created after SetUp() has put English in force, so that switch is not counted.
  QSignalSpy changed(&l10n(), &AppLocalizations::languageChanged);
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("iw")));
  EXPECT_EQ(l10n().language(), QStringLiteral("he"));
  EXPECT_TRUE(l10n().rightToLeft());
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("yes")), QStringLiteral("כן"));
  EXPECT_EQ(changed.count(), 1);
  // The same table again changes nothing.
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("he_IL")));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(LanguageInForce, UnsupportedLanguageShowsEnglish) {
  // Starts from German so that ending in English is a real switch and not just the state the
  // fixture left.
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("de")));
  // False does not mean that nothing happened: the language in force has moved from German to
  // English.
  EXPECT_FALSE(l10n().setLanguage(QStringLiteral("ja_JP")));
  EXPECT_EQ(l10n().language(), QStringLiteral("en"));
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("yes")), QStringLiteral("Yes"));
  EXPECT_FALSE(l10n().setLanguage(QString()));
  // An unknown key comes back as itself, so a missing text shows up as its key and not as a blank.
  EXPECT_EQ(AppLocalizations::text(QStringLiteral("no_such_key")), QStringLiteral("no_such_key"));
}

TEST_F(LanguageInForce, VersionPlaceholderIsReplacedByTheCaller) {
  const QString english = AppLocalizations::text(QStringLiteral("update_descr"));
  EXPECT_EQ(english, QStringLiteral("Version @version is available now. Please update your app version."));
  // text() hands out the raw placeholder; filling it in is a separate step that works on whatever
  // text it is given.
  EXPECT_EQ(AppLocalizations::withVersion(english, QStringLiteral("2.1.0")),
            QStringLiteral("Version 2.1.0 is available now. Please update your app version."));

  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("de")));
  EXPECT_EQ(
      AppLocalizations::text(QStringLiteral("exit_description")),
      QStringLiteral("Klicken Sie auf Ja, um die App zu beenden. Klicken Sie auf Nein, um den Vorgang abzubrechen."));
  EXPECT_EQ(
      AppLocalizations::withVersion(AppLocalizations::text(QStringLiteral("update_descr")), QStringLiteral("3.0")),
      QStringLiteral("Version 3.0 ist jetzt verfügbar. Bitte aktualisieren Sie die App."));
}

TEST_F(LanguageInForce, ApplicationTranslatorsAgreeWithTheLookup) {
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("fr")));
  // qtTrId() asks the translators installed on the application and returns the id itself when none
  // answers, so "Annuler" proves that the French one is installed.
  EXPECT_EQ(qtTrId("cancel"), QStringLiteral("Annuler"));
  // Installed fall-backs answer for what the language itself lacks.
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("pt_BR")));
  // Qt asks the most recently installed translator first. Brazilian must therefore go in after
  // Portuguese, or "password" would read "Palavra-passe".
  EXPECT_EQ(qtTrId("password"), QStringLiteral("Senha"));
  EXPECT_EQ(qtTrId("yes"), QStringLiteral("Sim"));
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("en")));
  EXPECT_EQ(qtTrId("yes"), QStringLiteral("Yes"));
}

TEST_F(LanguageInForce, QmlBindingsFollowTheLanguage) {
  QQmlEngine engine;
  // The module's files are in the program's resources, so the engine has to search there for the
  // import.
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  // The cancel property gets its text from qsTrId() and not from a property of AppLocalizations,
  // so it also shows that the engine evaluates translated bindings again after a switch.
  component.setData(R"(
    import QtQml
    import Norvane
    QtObject {
      property string cancel: qsTrId("cancel")
      property string language: AppLocalizations.language
      property bool rtl: AppLocalizations.rightToLeft
      function choose(code) { return AppLocalizations.setLanguage(code) }
    })",
                    QUrl());
  // create() passes ownership to the caller. Declared after the engine and the component, the
  // object is destroyed before them.
  std::unique_ptr<QObject> object(component.create());
  ASSERT_NE(object, nullptr) << component.errorString().toStdString();
  EXPECT_EQ(object->property("cancel").toString(), QStringLiteral("Cancel"));

  QVariant accepted;
  // A QML function without type annotations takes and returns QVariant, so the arguments must be
  // wrapped as such for invokeMethod() to find it.
  ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "choose", Q_RETURN_ARG(QVariant, accepted),
                                        Q_ARG(QVariant, QStringLiteral("ar"))));
  EXPECT_TRUE(accepted.toBool());
  // No event loop runs between the call and these checks, so the bindings must already be up to
  // date when setLanguage() returns.
  EXPECT_EQ(object->property("cancel").toString(), QStringLiteral("إلغاء"));
  EXPECT_EQ(object->property("language").toString(), QStringLiteral("ar"));
  EXPECT_TRUE(object->property("rtl").toBool());

  // A language set from C++ reaches the bindings too.
  ASSERT_TRUE(l10n().setLanguage(QStringLiteral("zh")));
  EXPECT_EQ(object->property("cancel").toString(), QStringLiteral("取消"));
  EXPECT_FALSE(object->property("rtl").toBool());
}

}  // namespace
