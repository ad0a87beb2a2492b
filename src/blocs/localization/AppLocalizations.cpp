#include "blocs/localization/AppLocalizations.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kPortuguese = QStringLiteral("pt");
const QString kBrazilianPortuguese = QStringLiteral("pt_BR");

struct Language {
  const char* code;
  const char* name;  // as the language setting shows it
};

// Every table the program has, in the order the language setting lists them. This is the one list
// of languages: the supported codes, the setting's choices and their names all come from it.
constexpr Language kLanguages[] = {
    {"ar", "Arabic"},     {"fr", "Français"},         {"pt_BR", "Brasil"}, {"pt", "Português"}, {"es", "Español"},
    {"en", "English"},    {"it", "Italiano"},         {"de", "Deutsch"},   {"th", "Thai"},      {"tr", "Türkce"},
    {"el", "Ελληνικά"},   {"sk", "Slovák"},           {"da", "Danska"},    {"sr", "Српски"},    {"hi", "हिन्दी"},
    {"he", "עברית"},      {"pl", "Polskie"},          {"sq", "Shqiptare"}, {"bg", "български"}, {"uk", "Український"},
    {"nl", "Nederlands"}, {"id", "bahasa Indonesia"}, {"ru", "Русский"},   {"sv", "Svenska"},   {"zh", "中文"}};

const QStringList& supportedCodes() {
  static const QStringList codes = [] {
    QStringList list;
    for (const Language& language : kLanguages) list.append(QString::fromLatin1(language.code));
    return list;
  }();
  return codes;
}

// ISO 639 codes withdrawn in favour of newer ones; systems and stored settings still carry them.
const QHash<QString, QString>& deprecatedLanguages() {
  static const QHash<QString, QString> map = {{QStringLiteral("in"), QStringLiteral("id")},
                                              {QStringLiteral("iw"), QStringLiteral("he")},
                                              {QStringLiteral("ji"), QStringLiteral("yi")},
                                              {QStringLiteral("jw"), QStringLiteral("jv")},
                                              {QStringLiteral("mo"), QStringLiteral("ro")}};
  return map;
}

// ISO 3166 country codes withdrawn in favour of newer ones.
const QHash<QString, QString>& deprecatedCountries() {
  static const QHash<QString, QString> map = {
      {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
      {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
      {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")}};
  return map;
}

struct LocaleParts {
  QString language;  // lower case, deprecated codes mapped
  QString country;   // upper case, deprecated codes mapped; empty when absent
};

// Splits "ll", "ll_CC", "ll-Scrp-CC", "ll_CC.UTF-8" or "ll_CC@modifier" into language and country.
LocaleParts splitLocale(const QString& localeName) {
  QString name = localeName.trimmed();
  const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) name.truncate(cut);
  const QStringList parts = name.split(QRegularExpression(QStringLiteral("[_-]")), Qt::SkipEmptyParts);
  LocaleParts result;
  if (parts.isEmpty()) return result;
  result.language = AppLocalizations::canonicalLanguage(parts.first());
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QString& part = parts.at(i);
    const bool region =
        (part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter()) ||
        (part.size() == 3 && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); }));
    if (region) {
      const QString country = part.toUpper();
      result.country = deprecatedCountries().value(country, country);
      break;
    }
  }
  return result;
}

// The next table searched when `code` lacks a text.
QString fallbackOf(const QString& code) {
  if (code == kBrazilianPortuguese) return kPortuguese;
  if (code == kEnglish) return {};
  return kEnglish;
}

}  // namespace

AppLocalizations::AppLocalizations() : m_language(kEnglish) {
  if (QTranslator* english = catalogue(kEnglish)) m_chain = {english};
  installChain();
}

AppLocalizations::~AppLocalizations() = default;

AppLocalizations* AppLocalizations::instance() {
  // Lives for the whole process and is never destroyed: QML engines and the application object
  // may refer to it until the very end.
  static AppLocalizations* const localizations = new AppLocalizations;
  return localizations;
}

AppLocalizations* AppLocalizations::create(QQmlEngine* qmlEngine, QJSEngine* /*jsEngine*/) {
  AppLocalizations* localizations = instance();
  QJSEngine::setObjectOwnership(localizations, QJSEngine::CppOwnership);
  attachEngine(qmlEngine);
  return localizations;
}

QString AppLocalizations::text(const QString& key) {
  const QByteArray id = key.toUtf8();
  for (QTranslator* table : instance()->m_chain) {
    const QString found = table->translate(nullptr, id.constData());
    if (!found.isEmpty()) return found;
  }
  return key;
}

QString AppLocalizations::withVersion(const QString& text, const QString& version) {
  QString result = text;
  return result.replace(QLatin1String(kVersionPlaceholder), version);
}

QStringList AppLocalizations::supportedLanguages() {
  return supportedCodes();
}

QString AppLocalizations::canonicalLanguage(const QString& language) {
  const QString lower = language.trimmed().toLower();
  return deprecatedLanguages().value(lower, lower);
}

QString AppLocalizations::resolve(const QString& localeName) {
  const LocaleParts parts = splitLocale(localeName);
  if (parts.language == kPortuguese && parts.country == QLatin1String("BR")) return kBrazilianPortuguese;
  // pt_BR is the only table named with a country; every other table is named by its language alone.
  if (supportedCodes().contains(parts.language)) return parts.language;
  return {};
}

bool AppLocalizations::isRightToLeft(const QString& localeName) {
  const QString code = resolve(localeName);
  return code == QLatin1String("ar") || code == QLatin1String("he");
}

QLocale AppLocalizations::localeFor(const QString& localeName) {
  const QString code = resolve(localeName);
  if (code.isEmpty()) return QLocale(QLocale::English);
  if (code == kBrazilianPortuguese) return QLocale(QLocale::Portuguese, QLocale::Brazil);
  if (code == kPortuguese) return QLocale(QLocale::Portuguese, QLocale::Portugal);
  return QLocale(code);
}

QString AppLocalizations::languageName(const QString& code) {
  for (const Language& language : kLanguages)
    if (code == QLatin1String(language.code)) return QString::fromUtf8(language.name);
  return {};
}

QStringList AppLocalizations::languageChoices() {
  return supportedCodes();
}

bool AppLocalizations::setLanguage(const QString& localeName) {
  const QString code = resolve(localeName);
  const QString inForce = code.isEmpty() ? kEnglish : code;
  QList<QTranslator*> chain;
  for (QString table = inForce; !table.isEmpty(); table = fallbackOf(table)) {
    if (QTranslator* loaded = catalogue(table)) chain.append(loaded);
  }
  const bool changed = inForce != m_language;
  m_language = inForce;
  m_chain = chain;
  installChain();
  if (changed) {
    emit languageChanged();
    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine>& engine : std::as_const(m_engines)) engine->retranslate();
  }
  return !code.isEmpty();
}

void AppLocalizations::attachEngine(QQmlEngine* engine) {
  if (!engine) return;
  AppLocalizations* localizations = instance();
  if (!localizations->m_engines.contains(engine)) localizations->m_engines.append(engine);
  // An engine implies an application object: make sure qsTrId() already finds the texts.
  localizations->installChain();
}

QTranslator* AppLocalizations::catalogue(const QString& code) {
  for (const auto& table : m_catalogues) {
    if (table->objectName() == code) return table.get();
  }
  auto table = std::make_unique<QTranslator>();
  table->setObjectName(code);
  if (!table->load(QStringLiteral(":/i18n/norvane_%1.qm").arg(code))) {
    qWarning("AppLocalizations: no compiled catalogue for %s", qPrintable(code));
    return nullptr;
  }
  m_catalogues.push_back(std::move(table));
  return m_catalogues.back().get();
}

void AppLocalizations::installChain() {
  if (!QCoreApplication::instance() || m_installed == m_chain) return;
  for (QTranslator* table : std::as_const(m_installed)) QCoreApplication::removeTranslator(table);
  m_installed.clear();
  // The application searches the most recently installed translator first: install the fall-backs
  // before the language itself.
  for (auto it = m_chain.crbegin(); it != m_chain.crend(); ++it) {
    QCoreApplication::installTranslator(*it);
    m_installed.append(*it);
  }
}
