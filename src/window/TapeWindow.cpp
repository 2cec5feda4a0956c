#include "TapeWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "Accessibility.h"
#include "Application.h"
#include "CalcTape.h"
#include "Clipboard.h"
#include "Errors.h"
#include "FileSaveDialog.h"
#include "GuardedHandler.h"
#include "ListArrival.h"
#include "TapeTexts.h"
#include "TextFile.h"
#include "WindowKey.h"
#include "WindowLook.h"
#include "WindowTexts.h"

namespace tempirel::window {

TapeWindow::TapeWindow(core::CalcTape& tape, toolkit::Application& application, toolkit::Clipboard& clipboard,
                       toolkit::FileSaveDialog& saveDialog, QWidget* parent)
    : QWidget(parent, Qt::Window), tape_(tape), application_(application), clipboard_(clipboard),
      saveDialog_(saveDialog)
{
    setObjectName(QStringLiteral("TapeWindow"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("TPrinc", "Fita")));
    setLayoutFont(*this);
    toolkit::setAccessibleRole(this, QAccessible::Window);

    createRowsAndTotal();
    createButtons();
    bindHandlers();

    showNewRows();
    resize(560, 200);
    // The keyboard arrives in the rows, in this window's chain from there.
    rows_->setFocus(Qt::OtherFocusReason);
}

void TapeWindow::createRowsAndTotal()
{
    rows_ = new QListWidget(this);
    rows_->setObjectName(QStringLiteral("TapeRows"));
    rows_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rows_->setAccessibleName(translated(QT_TRANSLATE_NOOP("TPrinc", "Cálculos")));
    toolkit::tellCurrentItemOnArrival(*rows_);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("TapeTotal"));
    total_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TapeWindow::createButtons()
{
    const auto button = [this](const char* name, const char* text) {
        auto* button = new QPushButton(translated(text), this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    copyButton_ = button("TapeCopy", QT_TRANSLATE_NOOP("TPrinc", "&Copiar"));
    saveButton_ = button("TapeSave", QT_TRANSLATE_NOOP("TPrinc", "&Salvar..."));
    clearButton_ = button("TapeClear", QT_TRANSLATE_NOOP("TPrinc", "&Limpar"));
    copyButton_->setAccessibleDescription(
        translated(QT_TRANSLATE_NOOP("TPrinc", "Copiar as linhas selecionadas; Ctrl+C")));
    saveButton_->setAccessibleDescription(
        translated(QT_TRANSLATE_NOOP("TPrinc", "Salvar os resultados num arquivo de texto; Ctrl+S")));
    clearButton_->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("TPrinc", "Apagar todas as linhas da fita")));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows_, 1);
    layout->addWidget(total_);
    layout->addLayout(buttons);
}

void TapeWindow::bindHandlers()
{
    const auto guarded = [this](void (TapeWindow::*handler)()) {
        return toolkit::guardedHandler(application_, this, handler);
    };
    connect(copyButton_, &QPushButton::clicked, this, guarded(&TapeWindow::copyRows));
    connect(saveButton_, &QPushButton::clicked, this, guarded(&TapeWindow::saveResults));
    connect(clearButton_, &QPushButton::clicked, this, guarded(&TapeWindow::clearTape));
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
    const QRect room = screen->availableGeometry();
    // The window manager frames the tape as it framed the calculator; on a
    // small screen (or a large scale) the tape is made to fit it.
    resize(std::min(width(), room.width() - (outer.width() - inner.width())),
           std::min(height(), room.height() - (outer.height() - inner.height())));
    const int outerWidth = width() + outer.width() - inner.width();
    const int outerHeight = height() + outer.height() - inner.height();
    int top = outer.bottom() + 1;
    if (top + outerHeight - 1 > room.bottom())
        top = outer.top() - outerHeight;
    if (top < room.top())
        return;
    const int left = std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() + 1 - outerWidth));
    move(left, top); // a window's position is its frame's
}

void TapeWindow::showNewRows()
{
    const auto& rows = tape_.rows();
    // Rows come one at a time; after a clearing, again from the first.
    while (static_cast<std::size_t>(rows_->count()) < rows.size()) {
        const core::CalculationRecord& row = rows[static_cast<std::size_t>(rows_->count())];
        auto* item = new QListWidgetItem(tapeRowText(row), rows_);
        item->setData(Qt::AccessibleTextRole, tapeRowSpoken(row));
    }
    // The newest row chosen alone, so that the keyboard copies it at once;
    // said outright, since the list would otherwise follow the modifiers
    // held down (Ctrl, from Ctrl+Enter) and add it to the rows chosen before.
    if (rows_->count() > 0)
        rows_->setCurrentRow(rows_->count() - 1, QItemSelectionModel::ClearAndSelect);
    showTotal();
}

void TapeWindow::showTotal()
{
    const core::TapeTotal total = tape_.total();
    total_->setText(tapeTotalText(total));
    total_->setAccessibleName(tapeTotalSpoken(total));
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
}

void TapeWindow::saveResults()
{
    const std::optional<std::string> text = tape_.savedText();
    if (!text)
        throw base::Exception(tapeNotSaved(tape_.total()).toStdString());
    const QString path = saveDialog_.fileToSave(this, translated(QT_TRANSLATE_NOOP("TPrinc", "Salvar os resultados")),
                                                translated(QT_TRANSLATE_NOOP("TPrinc", "fita.txt")),
                                                translated(QT_TRANSLATE_NOOP("TPrinc", "Texto (*.txt)")));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> reason = toolkit::writeTextFile(path, QString::fromStdString(*text)))
        throw base::Exception(tapeSaveFailed(path, *reason).toStdString());
}

void TapeWindow::clearTape()
{
    tape_.clear();
    rows_->clear();
    showTotal();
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
