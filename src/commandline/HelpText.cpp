/*
 * Builds the help in one language: the option lines of the forms are gathered first, then filled
 * into the help text.
 */
#include "HelpText.h"

#include "FilledText.h"
#include "TimeCodeForms.h"

namespace tempirel::commandline {

std::string helpText(bool english)
{
    std::string forms;
    // A form with no row in FormHelpTexts adds no line.
    for (const core::TimeCodeForm& form : core::TimeCodeForms)
        for (const FormHelp& help : FormHelpTexts)
            if (help.form == form.name)
                forms += english ? englishText(help.text) : help.text;
    const std::string values[] = {forms};
    return core::filledText(english ? englishText(HelpText) : HelpText, values);
}

} // namespace tempirel::commandline
