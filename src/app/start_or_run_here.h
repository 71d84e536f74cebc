#pragma once

#include <QThread>
#include <functional>

namespace vextora {

// Starts thread at priority. Where no thread can be started (a container's
// process limit), QThread::start only warns and the thread never runs: then
// runHere is queued to thread's own thread (the window's), to do the work
// there, its signals going straight to their slots. Queued rather than run at
// once, so a slot that starts the next request from the last signal never
// recurses. The window is busy while runHere runs, so a Cancel cannot reach
// it. False when runHere was queued.
bool StartOrRunHere(QThread& thread, QThread::Priority priority, std::function<void()> runHere);

}  // namespace vextora
