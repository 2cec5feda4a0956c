#pragma once

#include <functional>

namespace tempirel::base {

// Runs an event handler of ours so that no exception leaves it into Qt: a
// failure is reported (or, for the silent abort, dropped) and the program
// goes on. The application object is the one boundary; tests pass their own.
class ErrorBoundary {
public:
    virtual void run(const std::function<void()>& handler) noexcept = 0;

protected:
    ~ErrorBoundary() = default;
};

} // namespace tempirel::base
