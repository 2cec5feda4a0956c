#include "TapeWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "Accessibility.h"
#include "Application.h"
#include "CalcTape.h"
#include "Clipboard.h"
#include "ConfirmDialog.h"
#include "Errors.h"
#include "FileSaveDialog.h"
#include "FocusLabel.h"
#include "GuardedHandler.h"
#include "ListArrival.h"
#include "SpokenNotification.h"
#include "TapeKeeper.h"
#include "TapeRowsModel.h"
#include "TapeTexts.h"
#include "TextFile.h"
#include "WindowKey.h"
#include "WindowLook.h"
#include "WindowPlacement.h"
#include "WindowTexts.h"

namespace tempirel::window {

TapeWindow::TapeWindow(core::CalcTape& tape, TapeKeeper& keeper, toolkit::Application& application,
                       toolkit::Clipboard& clipboard, toolkit::FileSaveDialog& saveDialog,
                       toolkit::ConfirmDialog& confirm, QWidget* parent)
    : QWidget(parent, Qt::Window), tape_(tape), keeper_(keeper), application_(application), clipboard_(clipboard),
      saveDialog_(saveDialog), confirm_(confirm)
{
    setObjectName(QStringLiteral("TapeWindow"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("TPrinc", "Fita")));
    setLayoutFont(*this);
    toolkit::setAccessibleRole(this, QAccessible::Window);
    setUpControls();
    bindHandlers();
    showTotal();
    resize(560, 200);
}

void TapeWindow::setUpControls()
{
    model_ = new TapeRowsModel(tape_, this);
    rows_ = new QListView(this);
    rows_->setObjectName(QStringLiteral("TapeRows"));
    rows_->setModel(model_);
    rows_->setUniformItemSizes(true); // a year's rows laid out at once
    rows_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rows_->setTextElideMode(Qt::ElideRight);
    // Two rows at least, with the scroll bar that rows wider than the list
    // bring; where room is short, the totals and buttons come before more
    // rows.
    rows_->setMinimumHeight(2 * rows_->fontMetrics().height() + 2 * rows_->frameWidth() + 4 +
                            rows_->horizontalScrollBar()->sizeHint().height());
    rows_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    rows_->setAccessibleName(translated(QT_TRANSLATE_NOOP("TPrinc", "Cálculos")));
    toolkit::tellCurrentItemOnArrival(*rows_);
    // The totals are a tab stop, so that a screen reader reaches them.
    total_ = new toolkit::FocusLabel(this);
    total_->setObjectName(QStringLiteral("TapeTotal"));
    total_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("TapeStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->hide();
    // A wrapped label would ask for the height of its narrowest wrapping.
    // Beside the totals, which leave room for their focus frame, the notes'
    // text starts where theirs does.
    status_->setContentsMargins(total_->contentsMargins());
    for (QLabel* label : {total_, status_}) {
        const QMargins margins = label->contentsMargins();
        label->setMinimumSize(1, label->fontMetrics().height() + margins.top() + margins.bottom());
    }
    announcer_ = new toolkit::SpokenNotification(this);
    announcer_->setObjectName(QStringLiteral("TapeAnnouncer"));

    const auto button = [this](const char* name, const char* text, const char* description) {
        auto* button = new QPushButton(translated(text), this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setAccessibleDescription(translated(description));
        return button;
    };
    copy_ = button("TapeCopy", QT_TRANSLATE_NOOP("TPrinc", "&Copiar"),
                   QT_TRANSLATE_NOOP("TPrinc", "Copiar as linhas selecionadas; Ctrl+C"));
    save_ = button("TapeSave", QT_TRANSLATE_NOOP("TPrinc", "&Salvar..."),
                   QT_TRANSLATE_NOOP("TPrinc", "Salvar os resultados num arquivo de texto; Ctrl+S"));
    clear_ = button("TapeClear", QT_TRANSLATE_NOOP("TPrinc", "&Limpar"),
                    QT_TRANSLATE_NOOP("TPrinc", "Apagar todas as linhas da fita"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    buttons->addWidget(clear_);
    buttons->addStretch();
    // On a small screen (or a large scale) the window is made smaller than
    // its controls ask for, rather than cover the calculator: they scroll.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(rows_, 1);
    layout->addWidget(total_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("TapeScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the Tab stops
    scroll->setMinimumSize(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    setTabOrder(rows_, total_);
    setTabOrder(total_, copy_);
}

void TapeWindow::bindHandlers()
{
    // Every handler runs inside the application's error report, so that no
    // exception reaches Qt.
    const auto guarded = [this](void (TapeWindow::*handler)()) {
        return toolkit::guardedHandler(application_, this, handler);
    };
    connect(copy_, &QPushButton::clicked, this, guarded(&TapeWindow::copyRows));
    connect(save_, &QPushButton::clicked, this, guarded(&TapeWindow::saveResults));
    connect(clear_, &QPushButton::clicked, this, guarded(&TapeWindow::clearTape));
    const auto shortcut = [this, &guarded](const char* name, const QList<QKeySequence>& keys,
                                           void (TapeWindow::*handler)()) {
        toolkit::addWindowKey(*this, name, keys, guarded(handler));
    };
    shortcut("copyTapeRows", {QKeySequence::Copy}, &TapeWindow::copyRows);
    shortcut("saveTape", {QKeySequence(Qt::CTRL | Qt::Key_S)}, &TapeWindow::saveResults);
    // Ctrl+H opens the tape from the calculator and closes it from here.
    shortcut("closeTape", {QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_Escape)}, &TapeWindow::closeTape);
}

void TapeWindow::placeBeside(const QWidget& calculator)
{
    const QRect outer = calculator.frameGeometry(), inner = calculator.geometry();
    const QScreen* screen = calculator.screen();
    if (!screen)
        return;
    // The window manager frames the tape as it framed the calculator; at a
    // scale above 1 the frame's size comes rounded, so a pixel more is kept.
    const QSize frame = outer.size() - inner.size() + QSize(2, 2);
    const QRect place = toolkit::placeBeside(outer, size() + frame, screen->availableGeometry());
    if (place.isEmpty())
        return; // left to the window manager
    resize(place.size() - frame);
    move(place.topLeft()); // a window's position is its frame's
}

void TapeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time it opens, on the newest row, whatever had the keyboard
    // before; the totals said.
    chooseNewestRow();
    rows_->setFocus(Qt::OtherFocusReason);
    announcer_->say(total_->accessibleName());
}

void TapeWindow::chooseNewestRow()
{
    // The newest row chosen alone, so that the keyboard copies it at once;
    // said outright, since the list would otherwise follow the modifiers
    // held down (Ctrl, from Ctrl+Enter) and add it to the rows chosen before.
    const int count = model_->rowCount();
    if (count == 0)
        return;
    const QModelIndex newest = model_->index(count - 1);
    rows_->selectionModel()->setCurrentIndex(newest, QItemSelectionModel::ClearAndSelect);
    rows_->scrollTo(newest);
}

void TapeWindow::showNewRows()
{
    model_->rowsAdded();
    chooseNewestRow();
    showTotal();
}

void TapeWindow::showAllRows()
{
    model_->reset();
    chooseNewestRow();
    showTotal();
}

void TapeWindow::showTotal()
{
    const std::vector<core::TapeTotal> totals = tape_.totals();
    total_->setText(tapeTotalText(totals));
    total_->setAccessibleName(tapeTotalSpoken(totals));
    if (isVisible())
        announcer_->say(total_->accessibleName());
}

void TapeWindow::tell(const QString& note)
{
    status_->setText(note);
    status_->setAccessibleName(note);
    status_->setVisible(!note.isEmpty());
    announcer_->say(note);
}

void TapeWindow::copyRows()
{
    std::vector<std::size_t> selected;
    for (const QModelIndex& index : rows_->selectionModel()->selectedRows())
        selected.push_back(static_cast<std::size_t>(index.row()));
    if (selected.empty())
        return;
    std::sort(selected.begin(), selected.end());
    clipboard_.setText(QString::fromStdString(tape_.rowsText(selected)));
    tell(tapeRowsCopied(selected.size()));
}

void TapeWindow::saveResults()
{
    // One file for each rate and mode, each read back by `tempirel --sum`
    // with the options its first line names; a group that cannot be saved is
    // said, and the others saved all the same.
    const std::vector<core::TapeTotal> totals = tape_.totals();
    if (totals.empty())
        throw base::Exception(emptyTapeNotSaved().toStdString());
    QStringList refused;
    for (const core::TapeTotal& group : totals) {
        const std::optional<std::string> text = tape_.savedText(group);
        if (!text) {
            refused << tapeNotSaved(group);
            continue;
        }
        const bool alone = totals.size() == 1;
        const QString path =
            saveDialog_.fileToSave(this,
                                   alone ? translated(QT_TRANSLATE_NOOP("TPrinc", "Salvar os resultados"))
                                         : tapeSaveCaption(group),
                                   alone ? translated(QT_TRANSLATE_NOOP("TPrinc", "fita.txt")) : tapeSaveName(group),
                                   translated(QT_TRANSLATE_NOOP("TPrinc", "Texto (*.txt)")));
        if (path.isEmpty())
            continue;
        if (const std::optional<QString> reason = toolkit::writeTextFile(path, QString::fromStdString(*text)))
            refused << tapeSaveFailed(path, *reason);
    }
    if (!refused.isEmpty())
        throw base::Exception(refused.join(u'\n').toStdString());
}

void TapeWindow::clearTape()
{
    const std::size_t count = tape_.rows().size();
    if (count > 0 && !confirm_.confirm(this, tapeClearQuestion(count)))
        return;
    tape_.clear();
    const QString failure = keeper_.clear();
    model_->reset();
    showTotal();
    tell(failure.isEmpty() ? tapeCleared(count) : failure);
}

void TapeWindow::closeTape()
{
    close();
    if (QWidget* calculator = parentWidget()) {
        calculator->raise();
        calculator->activateWindow();
    }
}

} // namespace tempirel::window
