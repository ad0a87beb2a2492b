#pragma once

#include <chrono>
#include <functional>

#include "blocs/common/BlocBase.h"

// Starts something that makes a state holder publish, then runs the event loop until the holder's
// state satisfies `reached` or `timeout` passes (a negative time-out waits without limit). True when
// the state was reached.
//
// The order matters: it listens before it starts, and looks at the state once the start has
// returned, before it waits. A handler runs until its first real wait, and awaiting work that has
// already finished does not wait at all, so the whole handler, publications included, may run
// inside `start`; and an event loop forgets a quit() that came before it was running.
bool runUntilState(BlocBase& bloc, const std::function<void()>& start, const std::function<bool()>& reached,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
