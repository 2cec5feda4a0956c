#pragma once

// The forms a time code is written in, one row each: its name, its layout,
// and its layout for drop-frame labels. The window's fields and copy
// actions, the command line's options (--NAME-form) and the tape's saved
// file take their forms from here, and the reader reads back every layout
// of every row. A new form is a row here, plus its words: the window's
// copy action (WindowTexts) and the command line's help and man pages.

#include <string_view>

#include "TimeCodeLayout.h"

namespace tempirel::core {

struct TimeCodeForm {
    std::string_view name;
    TimeCodeLayout layout;
    TimeCodeLayout dropFrameLayout;

    constexpr const TimeCodeLayout& layoutFor(bool dropFrame) const noexcept
    {
        return dropFrame ? dropFrameLayout : layout;
    }
};

inline constexpr TimeCodeForm TimeCodeForms[] = {
    // The window's own, its fields' and its result's: HH:MM'SS"FF, and
    // HH:MM'SS;FF with a ';' before the frames, as every editing program
    // marks drop-frame labels.
    {"window", WindowLayout, WindowDropFrameLayout},
    // What editing software and CSV files read and write: HH:MM:SS:FF and
    // HH:MM:SS;FF.
    {"editing", EditingLayout, DropFrameLayout},
};

inline constexpr const TimeCodeForm& WindowForm = TimeCodeForms[0];
inline constexpr const TimeCodeForm& EditingForm = TimeCodeForms[1];

// The row named `name`; null for none.
constexpr const TimeCodeForm* findTimeCodeForm(std::string_view name) noexcept
{
    for (const TimeCodeForm& form : TimeCodeForms)
        if (form.name == name)
            return &form;
    return nullptr;
}

} // namespace tempirel::core
