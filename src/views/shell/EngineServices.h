#pragma once

#include "repositories/Services.h"

class QQmlEngine;

// Hands a QML engine the services of the page tree it shows. The engine makes the application root
// (the `MyApp` singleton) itself, the first time a page names it; the root takes its services from
// its engine, so a page tree never reaches for services that were not given to it.
namespace EngineServices {

void attach(QQmlEngine& engine, const Services& services);
// The services given to `engine`; none when it was given none (or there is no engine).
Services of(const QQmlEngine* engine);

}  // namespace EngineServices
