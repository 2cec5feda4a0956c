#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MessageDialog.h"

// Keeps every message shown, in order, instead of showing it.
class RecordingDialog : public tempirel::base::MessageDialog {
public:
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    std::vector<std::string> messages;
};
