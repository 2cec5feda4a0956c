#pragma once

#include <string>

#include "TextAccessible.h"

class QWidget;

namespace tempirel::field {

class MaskEditModel;

// Tells assistive technology what changed in a field since it was last
// told: the run of characters that changed, the caret, the selection that
// the field reports (MaskEdit::reportedSelection). The text's new
// value goes with the text change: a value change would ask for a value
// interface, which a text has not.
class MaskEditChangeReporter {
public:
    explicit MaskEditChangeReporter(const MaskEditModel& model);

    // Posts the events for what changed in `field`, when assistive
    // technology is listening, and notes the state either way.
    void report(QWidget* field, const MaskEditModel& model, toolkit::TextAccessible::Span selected);

private:
    std::string text_;
    int caret_;
    int selStart_ = 0;
    int selEnd_ = 0;
};

} // namespace tempirel::field
