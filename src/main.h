#pragma once

#include <QWidget>
#include <memory>

#include "CalcCommand.h"

namespace Ui {
class TPrinc;
}
class QActionGroup;
class QAction;
class TApplication;
class IMessageDialog;
class IUrlOpener;
class PictureFormats;
class HintManager;

// The calculator's one window. Its components come from main.ui, each named
// as in the layout; the window is the calculate command's source of inputs
// and sink of outputs.
class TPrinc : public QWidget, private ICalcSource, private ICalcSink {
    Q_OBJECT
public:
    TPrinc(TApplication& application, IMessageDialog& messages, IUrlOpener& urls,
           const PictureFormats& pictures, QWidget* parent = nullptr);
    ~TPrinc() override;

    // The handlers; each runs inside the application's error report.
    void ActCalcExecute();
    void Label3Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpLook(const PictureFormats& pictures);
    void BindHandlers();
    void ChainTabOrder();

    std::string FrameRateText() override;
    std::string FirstTimeCodeText() override;
    std::string SecondTimeCodeText() override;
    std::int32_t Operation() override;
    void SetFirstFrames(std::string_view text) override;
    void SetSecondFrames(std::string_view text) override;
    void SetResultTimeCode(std::string_view text) override;
    void SetResultFrames(std::string_view text) override;

    std::unique_ptr<Ui::TPrinc> ui_;
    QActionGroup* ActionList1 = nullptr;
    QAction* ActCalc = nullptr;
    std::unique_ptr<HintManager> hints_;
    TApplication& application_;
    IMessageDialog& messages_;
    IUrlOpener& urls_;
    bool centred_ = false;
};

// The one window of the program, set at start-up.
extern TPrinc* Princ;
