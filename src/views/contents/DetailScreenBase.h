#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "models/ContentModel.h"
#include "repositories/DetailFacts.h"
#include "shared/utils/ContentsType.h"
#include "views/shell/MyApp.h"

// What the movie and the series detail pages share: the record they show (found by id in the
// catalogue state), its facts from the panel's detail answer, the favourite flag, the trailer, the
// loading flag and the guard that lets only one page be pushed from here until it is closed.
//
// Every step that waits (a panel or TMDB answer, a pause) holds a guard on the controller and the
// page's load number: when the page is gone or started again meanwhile, the step stops and touches
// nothing.
class DetailScreenBase : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(QString contentId READ contentId WRITE setContentId NOTIFY contentIdChanged)
  Q_PROPERTY(bool found READ found NOTIFY recordChanged)
  Q_PROPERTY(QString title READ title NOTIFY recordChanged)
  Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY recordChanged)
  Q_PROPERTY(QString backdropUrl READ backdropUrl NOTIFY factsChanged)
  Q_PROPERTY(QString trailerId READ trailerId NOTIFY factsChanged)
  Q_PROPERTY(QString plot READ plot NOTIFY factsChanged)
  Q_PROPERTY(QString releaseYear READ releaseYear NOTIFY factsChanged)
  Q_PROPERTY(QString duration READ duration NOTIFY factsChanged)
  Q_PROPERTY(QString languageCount READ languageCount NOTIFY factsChanged)
  Q_PROPERTY(QString codec READ codec NOTIFY factsChanged)
  Q_PROPERTY(QString rating READ rating NOTIFY factsChanged)
  Q_PROPERTY(QString genre READ genre NOTIFY factsChanged)
  Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY navigationAllowedChanged)

 public:
  static const QString kFailedText;    // "Failed to load the details"
  static const QString kAddedText;     // "Added to favorite"
  static const QString kRemovedText;   // "Removed from favorite"
  static const QString kNotSavedText;  // "Favorite not saved": the store refused the list

  explicit DetailScreenBase(ContentsType type, QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString contentId() const { return m_contentId; }
  void setContentId(const QString& id);

  const ContentPtr& record() const { return m_record; }
  bool found() const { return bool(m_record); }
  QString title() const;
  QString posterUrl() const { return m_record ? m_record->icon : QString(); }
  QString backdropUrl() const { return m_backdrop; }
  QString trailerId() const { return m_trailer; }
  QString plot() const { return m_facts.plot; }
  QString releaseYear() const { return m_facts.releaseYear; }
  QString duration() const { return m_facts.duration; }
  QString languageCount() const { return m_facts.languageCount; }
  QString codec() const { return m_facts.codec; }
  QString rating() const { return m_facts.rating; }
  QString genre() const { return m_facts.genre; }
  bool liked() const { return m_liked; }
  bool loading() const { return m_loading; }
  bool navigationAllowed() const { return m_navigationAllowed; }

  // Finds the record by id and starts loading its details (a page's start).
  Q_INVOKABLE void start();
  Q_INVOKABLE void openTrailer();
  Q_INVOKABLE void toggleLike();
  // Closes the page (while nothing is open above it).
  Q_INVOKABLE virtual void goBack();

 signals:
  void appChanged();
  void contentIdChanged();
  void recordChanged();
  void factsChanged();
  void likedChanged();
  void loadingChanged();
  void navigationAllowedChanged();

 protected:
  // The page's own loading, started by start() once the record is known (never for an M3U playlist
  // when it needs the panel). `generation` is the load's number.
  virtual void load(quint64 generation) = 0;
  // Whether a step of load `generation` still counts: the page started no other load since.
  bool current(quint64 generation) const { return generation == m_generation; }

  void applyFacts(const details::Facts& facts);
  void setLoading(bool loading);
  void showToast(const QString& text);
  // Pushes `page` unless a page pushed from here is still open; navigation is allowed again once
  // that page is closed. False when the push was refused.
  bool pushGuarded(const QString& page, const QVariantMap& inputs);
  // Runs `open` at once, or after the parental PIN when the record needs it.
  void throughParentalGate(const std::function<void()>& open);
  bool needsPin() const;

  const ContentsType m_type;
  QPointer<MyApp> m_app;

 private:
  void setNavigationAllowed(bool allowed);
  void followPages();

  QString m_contentId;
  ContentPtr m_record;
  details::Facts m_facts;
  QString m_backdrop;
  QString m_trailer;
  bool m_liked = false;
  bool m_loading = false;
  bool m_navigationAllowed = true;
  qsizetype m_pushedAtDepth = -1;  // pages below the one pushed from here; -1 while none is open
  quint64 m_generation = 0;
};
