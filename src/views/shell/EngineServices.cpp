/*
 * Ties a set of services to a QML engine by hanging a holder object among the engine's direct
 * children. attach() creates the holder or refills the existing one, and of() finds it again and
 * returns a copy.
 */
#include "views/shell/EngineServices.h"

#include <QObject>
#include <QQmlEngine>

namespace {

const char* const kHolderName = "norvane-services";

// Lives as a child of its engine and goes with it.
class ServicesHolder : public QObject {
 public:
  ServicesHolder(const Services& services, QObject* parent) : QObject(parent), services(services) {
    setObjectName(QString::fromLatin1(kHolderName));
  }
  Services services;
};

}  // namespace

namespace EngineServices {

void attach(QQmlEngine& engine, const Services& services) {
  const QList<QObject*> children = engine.children();
  for (QObject* child : children) {
    // The holder has no Q_OBJECT, so it is recognised by dynamic_cast; its object name plays no
    // part in the search.
    if (auto* holder = dynamic_cast<ServicesHolder*>(child)) {
      holder->services = services;
      return;
    }
  }
  // The engine owns the holder and deletes it.
  new ServicesHolder(services, &engine);
}

Services of(const QQmlEngine* engine) {
  if (!engine) return {};
  const QList<QObject*> children = engine->children();
  for (QObject* child : children) {
    if (auto* holder = dynamic_cast<ServicesHolder*>(child)) return holder->services;
  }
  return {};
}

}  // namespace EngineServices
