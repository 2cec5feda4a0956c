#pragma once

#include <functional>
#include <memory>

namespace tempirel::toolkit {

// The two pauses of the hints: the pointer at rest before a tooltip shows,
// and a tooltip on screen before it goes.
enum class HintPause { Show, Hide };

// The toolkit's standard timing.
struct HintTiming {
    int showPauseMs = 500;
    int hidePauseMs = 2500;
};

// A single-shot timer that the hint manager starts and stops. The program
// uses real timers; tests pass ones they fire by hand, so that they never
// wait for a pause to pass.
class HintTimer {
public:
    virtual ~HintTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// Makes the timer of a pause, which calls `timeout` when it runs out.
using HintTimerFactory = std::function<std::unique_ptr<HintTimer>(HintPause pause, std::function<void()> timeout)>;

// Real timers with the given timing.
HintTimerFactory realHintTimers(HintTiming timing = {});

} // namespace tempirel::toolkit
