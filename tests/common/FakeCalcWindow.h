#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "CalcCommand.h"
#include "RecordingDialog.h"

// The window as the calculation sees it: source, sink and message dialog in
// one. Its inputs are views of texts the caller keeps; each output is copied
// into a buffer of its own, as a control keeps its text, and every call is
// noted in order. Nothing of that allocates, so the allocation test and the
// benchmark use it too; only a message, kept as text, does.
class FakeCalcWindow : public tempirel::core::CalcSource, public tempirel::core::CalcSink, public RecordingDialog {
public:
    enum class Step : std::uint8_t {
        ReadRate,
        ReadFirst,
        ReadSecond,
        ReadOperation,
        FirstFrames,
        SecondFrames,
        ResultTimeCode,
        ResultFrames,
        Message,
    };

    class Text {
    public:
        void set(std::string_view text)
        {
            length_ = std::min(text.size(), sizeof buffer_);
            std::memcpy(buffer_, text.data(), length_);
        }
        std::string_view view() const { return {buffer_, length_}; }

    private:
        char buffer_[64];
        std::size_t length_ = 0;
    };

    std::string_view rate = "30", first, second;
    std::int32_t op = tempirel::core::OpAdd;
    Text totalFr1, totalFr2, resultado, totalFr3;
    // The result's values, handed over with their texts: the fields of its
    // time code and its frame count.
    tempirel::core::TTimeCode resultFields;
    std::int32_t resultFrames = 0;

    // The four inputs, in the order the window shows them.
    void setInputs(std::string_view frameRate, std::string_view firstText, std::int32_t operation,
                   std::string_view secondText)
    {
        rate = frameRate;
        first = firstText;
        op = operation;
        second = secondText;
    }

    // The calls so far, the first 32 of them.
    std::span<const Step> steps() const { return {steps_.data(), std::min(count_, steps_.size())}; }

    std::string_view frameRateText() override { return note(Step::ReadRate), rate; }
    std::string_view firstTimeCodeText() override { return note(Step::ReadFirst), first; }
    std::string_view secondTimeCodeText() override { return note(Step::ReadSecond), second; }
    std::int32_t operation() override { return note(Step::ReadOperation), op; }

    void setFirstFrames(std::string_view text) override
    {
        note(Step::FirstFrames);
        totalFr1.set(text);
    }
    void setSecondFrames(std::string_view text) override
    {
        note(Step::SecondFrames);
        totalFr2.set(text);
    }
    void setResultTimeCode(const tempirel::core::TTimeCode& timeCode, std::string_view text) override
    {
        note(Step::ResultTimeCode);
        resultFields = timeCode;
        resultado.set(text);
    }
    void setResultFrames(std::int32_t frames, std::string_view text) override
    {
        note(Step::ResultFrames);
        resultFrames = frames;
        totalFr3.set(text);
    }

    void showMessage(std::string_view text) override
    {
        note(Step::Message);
        RecordingDialog::showMessage(text);
    }

private:
    void note(Step step)
    {
        if (count_ < steps_.size())
            steps_[count_] = step;
        ++count_;
    }

    std::array<Step, 32> steps_{};
    std::size_t count_ = 0;
};
