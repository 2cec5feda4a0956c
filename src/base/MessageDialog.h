#pragma once

#include <string_view>

namespace tempirel::base {

// The plain message dialog: shows a text and returns once the user has
// closed it. The window passes a modal dialog; tests pass a recorder.
class MessageDialog {
public:
    virtual void showMessage(std::string_view text) = 0;

protected:
    ~MessageDialog() = default;
};

} // namespace tempirel::base
