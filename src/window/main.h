#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "CalcCommand.h"
#include "CalcTape.h"
#include "MaskExitGuard.h"
#include "TapeKeeper.h"
#include "TimeCodeForms.h"
#include "WindowTexts.h"

namespace Ui {
class TPrinc;
}
class QActionGroup;
class QAction;
class QMenu;
class QPushButton;

namespace tempirel::base {
class MessageDialog;
}
namespace tempirel::toolkit {
class Application;
class Clipboard;
class ConfirmDialog;
class FileSaveDialog;
class HintManager;
class SpokenNotification;
class UrlOpener;
} // namespace tempirel::toolkit

namespace tempirel::window {

class TapeWindow;

// The calculator's one window. Its components come from main.ui, each named
// as in the layout; the window is the calculate command's source of inputs
// and sink of outputs.
class TPrinc : public QWidget, private core::CalcSource, private core::CalcSink {
    Q_OBJECT
public:
    TPrinc(toolkit::Application& application, base::MessageDialog& messages, toolkit::UrlOpener& urls,
           toolkit::Clipboard& clipboard, toolkit::FileSaveDialog& saveDialog, toolkit::ConfirmDialog& confirm,
           const QString& tapeFolder, QWidget* parent = nullptr);
    ~TPrinc() override;

    // The handlers; each runs inside the application's error report.
    void ActCalcExecute();
    void Label3Click();
    void SpeedButton1Click();
    // Alt+F: the frame rate field, its text selected, for the keyboard alone.
    void focusFrameRate();
    // Alt+D: the Drop-frame box toggled and given the focus, so that a
    // screen reader says its new state.
    void toggleDropFrame();
    // A form's key (Ctrl+Shift+C for the editing form) and the result's menu:
    // the last result on the clipboard in `form`, with drop-frame labels in
    // its drop-frame layout.
    void copyResult(const core::TimeCodeForm& form);
    // The result's menu: the line edit's own and a copy in each form.
    std::unique_ptr<QMenu> createResultMenu();
    // Ctrl+H and the "Fita" button: the tape of calculations shown, or
    // closed when it is.
    void toggleTape();

private:
    // The constructor's parts, in the order it runs them.
    void createActions();
    void setUpControls();
    void bindHandlers();
    void chainTabOrder();
    void describeForAssistiveTechnology();
    void addCloseKeys();
    // The form scaled to the layout's font and centred on the screen.
    void fitToScreen();
    // The announcer, the hints and the status bar's first text.
    void startStatus();
    // Shows a frame count and names it for assistive technology.
    void setFrameCount(FrameCount count, const QString& number);
    // The fields' separators follow the Drop-frame box.
    void showDropFrame();
    // A note on the status bar, said to a screen reader too.
    void tell(const QString& note);
    // A pasted time code had a ';' before its frames: counted non-drop
    // unless the box is checked, and said so.
    void noteSemicolonFrames();
    // Frames/s refused a text that does not fit: what to type instead.
    void noteFrameRate();
    // The rows kept from before put on the tape, once: after the first
    // paint, or at the first calculation if that comes sooner.
    void openKeptTape();
    // What the kept file's keeper had to say, on both status lines.
    void noteTapeFile(const QString& note);

    std::string_view frameRateText() override;
    bool dropFrame() override;
    std::string_view firstTimeCodeText() override;
    std::string_view secondTimeCodeText() override;
    std::int32_t operation() override;
    void setFirstFrames(std::string_view text) override;
    void setSecondFrames(std::string_view text) override;
    void setResultTimeCode(const core::TTimeCode& timeCode, std::string_view text) override;
    void setResultFrames(std::int32_t frames, std::string_view text) override;

    std::unique_ptr<Ui::TPrinc> ui_;
    QActionGroup* ActionList1 = nullptr;
    QAction* ActCalc = nullptr;
    // Checks a changed time code field before a click takes the focus from
    // it, for as long as the window lives.
    field::MaskExitGuard exitGuard_;
    std::unique_ptr<toolkit::HintManager> hints_;
    // Tells a screen reader the result of each calculation, and each note of
    // the status bar.
    toolkit::SpokenNotification* announcer_ = nullptr;
    toolkit::Application& application_;
    base::MessageDialog& messages_;
    toolkit::UrlOpener& urls_;
    toolkit::Clipboard& clipboard_;
    toolkit::FileSaveDialog& saveDialog_;
    toolkit::ConfirmDialog& confirm_;
    // Every calculation that succeeded, kept in a file from one start to the
    // next; its window is made the first time it is shown.
    core::CalcTape tape_;
    TapeKeeper tapeKeeper_;
    bool tapeOpened_ = false;
    QString tapeNote_;
    TapeWindow* tapeWindow_ = nullptr;
    // The result's font as laid out; a long result is drawn smaller.
    QFont resultFont_;
    // The last calculation that succeeded, for the result's announcement and
    // its copy for editing (all zeros before the first).
    core::CalculationRecord lastCalculation_;
    QList<QAction*> copyActions_;
    QPushButton* tapeButton_ = nullptr;
    // The inputs' texts as the calculation last read them.
    QByteArray frameRateUtf8_, firstTimeCodeUtf8_, secondTimeCodeUtf8_;
};

// The one window of the program, set at start-up.
extern TPrinc* Princ;

} // namespace tempirel::window
