#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

namespace tempirel::core {
class CalcTape;
}
namespace tempirel::toolkit {
class Application;
class Clipboard;
class ConfirmDialog;
class FileSaveDialog;
class SpokenNotification;
} // namespace tempirel::toolkit

namespace tempirel::window {

class TapeKeeper;
class TapeRowsModel;

// The tape of calculations: a window of its own beside the calculator, one
// row for each calculation that succeeded, the totals under them, a status
// line, and the copy, the save and the clearing of the rows. It shows the
// tape that the calculator keeps, and is told when it changes.
class TapeWindow : public QWidget {
    Q_OBJECT
public:
    TapeWindow(core::CalcTape& tape, TapeKeeper& keeper, toolkit::Application& application,
               toolkit::Clipboard& clipboard, toolkit::FileSaveDialog& saveDialog, toolkit::ConfirmDialog& confirm,
               QWidget* parent);

    // Beside the calculator's window where the screen has room, so that the
    // tape covers none of it; where nothing fits, as large as the free side.
    void placeBeside(const QWidget& calculator);

    // Shows the rows added to the tape since the last call, and the totals.
    void showNewRows();
    // Shows the tape anew: rows kept from before were put ahead.
    void showAllRows();
    // A word on the status line, said to a screen reader too.
    void tell(const QString& note);

    // The handlers; each runs inside the application's error report.
    // The selected rows to the clipboard, tab-separated.
    void copyRows();
    // The results to a text file that `tempirel --sum` reads back, one file
    // for each rate and mode.
    void saveResults();
    void clearTape();
    // Closes the tape and gives the calculator the keyboard back.
    void closeTape();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpControls();
    void bindHandlers();
    void showTotal();
    void chooseNewestRow();

    core::CalcTape& tape_;
    TapeKeeper& keeper_;
    toolkit::Application& application_;
    toolkit::Clipboard& clipboard_;
    toolkit::FileSaveDialog& saveDialog_;
    toolkit::ConfirmDialog& confirm_;
    TapeRowsModel* model_ = nullptr;
    QListView* rows_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* clear_ = nullptr;
    toolkit::SpokenNotification* announcer_ = nullptr;
};

} // namespace tempirel::window
