#pragma once

#include <optional>
#include <string_view>

#include "Message.h"
#include "Options.h"

namespace tempirel::commandline {

// A frame rate's option as the user gave it, and the options that go with it
// (--fps with --ntsc and --drop-frame, --to-fps with --to-ntsc and
// --to-drop-frame).
struct RateOption {
    std::string_view name, ntsc, dropFrame;
    std::string_view text;
};

RateOption sourceRate(const Options& options);
RateOption targetRate(const Options& options);

// A usage error for a rate that drop-frame counting cannot have, named with
// the ones it can.
std::optional<Message> dropFrameRateError(const RateOption& rate);

// A usage error for an integer rate below 1: a rate is a whole number of
// frames a second, 1 or more.
std::optional<Message> rateRangeError(const RateOption& rate);

// What to write instead of a rate that is not an integer: for an NTSC rate
// (29.97, 23.976, 59,94) its whole rate with the NTSC option, or with the
// drop-frame option where drop-frame counts at it.
Message rateHint(const RateOption& rate);

} // namespace tempirel::commandline
