#pragma once

// Why the window's calculation refuses to count drop-frame: a rate it has
// no labels at, or a time code that is not one of its labels. The texts are
// in Portuguese, the language the window's texts are written in; the window
// shows them translated, and the command line may say the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Errors.h"
#include "FrameUnt.h"

namespace tempirel::core {

// The rates the window counts drop-frame labels at: those of broadcast,
// 29.97 and 59.94 frames a second.
constexpr bool isWindowDropFrameRate(std::int32_t rate) noexcept { return rate == 30 || rate == 60; }

// The texts, "%1" and "%2" standing for what fills them: a rate, a time code
// and its reason, a number.
inline constexpr char DropFrameRateText[] = "Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a %1";
inline constexpr char FirstLabelText[] = "O primeiro time code, %1, não é um rótulo drop-frame: %2";
inline constexpr char SecondLabelText[] = "O segundo time code, %1, não é um rótulo drop-frame: %2";
inline constexpr char NegativeFieldText[] = "um campo é negativo";
inline constexpr char MinutesAbove59Text[] = "os minutos passam de 59";
inline constexpr char SecondsAbove59Text[] = "os segundos passam de 59";
inline constexpr char FramesAboveText[] = "os frames passam de %1";
inline constexpr char SkippedLabelText[] =
    "o drop-frame pula os frames 00 a %1 no início de cada minuto que não é múltiplo de dez";

// A refusal, of the runtime's kind of conversion error: its text and what
// fills it, and its reason's, kept apart for a translation; its message is
// the Portuguese one.
class DropFrameError : public base::EConvertError {
public:
    DropFrameError(const char* text, std::string value, const char* reason = nullptr, std::string reasonValue = {});

    const char* text() const noexcept { return text_; }
    const std::string& value() const noexcept { return value_; }
    // Null for a refused rate.
    const char* reason() const noexcept { return reason_; }
    const std::string& reasonValue() const noexcept { return reasonValue_; }

private:
    const char* text_;
    std::string value_;
    const char* reason_;
    std::string reasonValue_;
};

// Raises DropFrameError for a rate the window has no drop-frame labels at.
void checkWindowDropFrameRate(std::int32_t rate);

// Why a time code is not a drop-frame label at `rate`, a drop-frame rate:
// one of the reasons' texts and what fills its "%1". Nothing for a label.
struct DropFrameReason {
    const char* text;
    std::string value;
};
std::optional<DropFrameReason> dropFrameReason(const TTimeCode& label, std::int32_t rate);

// Which of the window's two time codes a label is.
enum class LabelField { First, Second };

// Raises DropFrameError, naming the field and its time code as the window
// writes it in drop-frame, for a label that drop-frame does not have at
// `rate`, a window drop-frame rate.
void checkDropFrameLabel(const TTimeCode& label, std::int32_t rate, LabelField field);

} // namespace tempirel::core
