#pragma once

// A handler for a signal or a key, run inside an error report, so that no
// exception of ours reaches Qt.

#include <functional>
#include <utility>

#include "ErrorBoundary.h"

namespace tempirel::toolkit {

// `handler` run inside `boundary`'s report; the boundary outlives the
// connection (the application object outlives every window).
template <typename Handler>
std::function<void()> guardedHandler(base::ErrorBoundary& boundary, Handler handler)
{
    return [&boundary, handler = std::move(handler)] { boundary.run(handler); };
}

// The same for a member function of `object`.
template <typename Object>
std::function<void()> guardedHandler(base::ErrorBoundary& boundary, Object* object, void (Object::*handler)())
{
    return guardedHandler(boundary, [object, handler] { (object->*handler)(); });
}

} // namespace tempirel::toolkit
