#pragma once

#include <QCoroTask>

// Fills the service registry: AppConfig eagerly, every repository lazily, in a fixed order.
// Completes when the eager entries are ready.
QCoro::Task<> setupServiceRegistry();
