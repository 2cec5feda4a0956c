#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace tempirel::core {
class CalcTape;
}
namespace tempirel::toolkit {
class Application;
class Clipboard;
class FileSaveDialog;
} // namespace tempirel::toolkit

namespace tempirel::window {

// The tape of calculations: a window of its own beside the calculator, one
// row for each calculation that succeeded, their total under them, and the
// copy, the save and the clearing of the rows. It shows the tape that the
// calculator keeps, and is told when a row is added.
class TapeWindow : public QWidget {
    Q_OBJECT
public:
    TapeWindow(core::CalcTape& tape, toolkit::Application& application, toolkit::Clipboard& clipboard,
               toolkit::FileSaveDialog& saveDialog, QWidget* parent);

    // Under the calculator's window, or above it, where the screen has
    // room, so that the tape covers none of it; elsewhere left to the window
    // manager.
    void placeBeside(const QWidget& calculator);

    // Shows the rows added to the tape since the last call, and the total.
    void showNewRows();

    // The handlers; each runs inside the application's error report.
    // The selected rows to the clipboard, tab-separated.
    void copyRows();
    // The results to a text file that `tempirel --sum` reads back.
    void saveResults();
    void clearTape();
    // Closes the tape and gives the calculator the keyboard back.
    void closeTape();

private:
    // The constructor's parts, in the order it runs them.
    void createRowsAndTotal();
    void createButtons();
    void bindHandlers();
    void showTotal();

    core::CalcTape& tape_;
    toolkit::Application& application_;
    toolkit::Clipboard& clipboard_;
    toolkit::FileSaveDialog& saveDialog_;
    QListWidget* rows_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
};

} // namespace tempirel::window
