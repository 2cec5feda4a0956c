#pragma once

#include <string_view>

// The plain message dialog: shows a text and returns once the user has
// closed it. The window passes a modal dialog; tests pass a recorder.
class IMessageDialog {
public:
    virtual void ShowMessage(std::string_view text) = 0;

protected:
    ~IMessageDialog() = default;
};
