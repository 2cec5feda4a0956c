/*
 * Supplies hint timers backed by QTimer: the factory picks the interval for the requested pause
 * and hands back a stopped single-shot timer.
 */
#include "HintTimers.h"

#include <QTimer>

#include <utility>

namespace tempirel::toolkit {

namespace {

class RealHintTimer final : public HintTimer {
public:
    RealHintTimer(int intervalMs, std::function<void()> timeout)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(intervalMs);
        // The connection ends with timer_, so the callback cannot fire once this object is
        // destroyed.
        QObject::connect(&timer_, &QTimer::timeout, std::move(timeout));
    }

    // Starting a running timer begins its whole interval anew.
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

HintTimerFactory realHintTimers(HintTiming timing)
{
    return [timing](HintPause pause, std::function<void()> timeout) -> std::unique_ptr<HintTimer> {
        const int interval = pause == HintPause::Show ? timing.showPauseMs : timing.hidePauseMs;
        return std::make_unique<RealHintTimer>(interval, std::move(timeout));
    };
}

} // namespace tempirel::toolkit
