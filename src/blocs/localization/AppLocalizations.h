#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

// The program's localized texts.
//
// Each language is a Qt Linguist catalogue (localization/norvane_<code>.ts) compiled into the
// resources as ":/i18n/norvane_<code>.qm". The catalogues are id-based: the text key is the message
// id, so C++ reads a text with AppLocalizations::text("exit") and QML with qsTrId("exit").
//
// The language in force is a chain of catalogues searched in turn: the language's own, then for
// Brazilian Portuguese the Portuguese one (it only lists the texts that differ), then English. The
// chain is also installed in the application, so qsTrId() and QCoreApplication::translate() agree
// with text(); QML engines made known through attachEngine() (every engine that reaches the
// singleton does so itself) are retranslated when the language changes.
class AppLocalizations : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
  Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)

 public:
  // Replaced by the caller with a version number (update_descr).
  static constexpr auto kVersionPlaceholder = "@version";

  static AppLocalizations* instance();
  // The QML singleton: the process-wide instance, owned by C++.
  static AppLocalizations* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  // Text of `key` in the language in force; the key itself when no catalogue knows it.
  static QString text(const QString& key);
  // `text` with every "@version" replaced by `version`.
  static QString withVersion(const QString& text, const QString& version);

  // Codes of the 25 tables (pt_BR is Brazilian Portuguese, pt Portuguese of Portugal), in the
  // order of the language setting.
  static QStringList supportedLanguages();
  // The table serving a locale name such as "de", "en_US", "pt-BR", "pt_br", "iw_IL" or
  // "de_DE.UTF-8": deprecated language and country codes are mapped to current ones (iw -> he,
  // in -> id, ji -> yi, ...), Portuguese of Brazil gives "pt_BR", any other country is ignored.
  // Empty when the language is not one of ours.
  static QString resolve(const QString& localeName);
  // The current code of a possibly deprecated ISO 639 language code, lower case.
  static QString canonicalLanguage(const QString& language);
  // Whether the language of `localeName` is written right to left (Arabic, Hebrew).
  static bool isRightToLeft(const QString& localeName);
  // The locale of a table: pt_BR is Portuguese-Brazil, pt Portuguese-Portugal, others the language
  // alone. English for a name that resolves to no table.
  static QLocale localeFor(const QString& localeName);
  // Name shown for a table in the language setting.
  static QString languageName(const QString& code);
  // The language setting's list of table codes, in the order it shows them.
  static QStringList languageChoices();

  // Puts the table of `localeName` in force. A name that resolves to no table (empty included)
  // puts English in force and returns false.
  Q_INVOKABLE bool setLanguage(const QString& localeName);
  // Code of the table in force ("en" until a language is set).
  QString language() const { return m_language; }
  bool rightToLeft() const { return isRightToLeft(m_language); }

  // Retranslates `engine` whenever the language changes, for as long as it lives.
  static void attachEngine(QQmlEngine* engine);

 signals:
  void languageChanged();

 private:
  AppLocalizations();
  ~AppLocalizations() override;

  QTranslator* catalogue(const QString& code);
  void installChain();

  QString m_language;
  std::vector<std::unique_ptr<QTranslator>> m_catalogues;  // loaded once, kept for the process
  QList<QTranslator*> m_chain;                             // the language in force, most specific first
  QList<QTranslator*> m_installed;                         // what the application holds now
  QList<QPointer<QQmlEngine>> m_engines;
};
