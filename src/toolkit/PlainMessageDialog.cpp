/*
 * Builds and runs a modal message box with one OK button. The dialog is assembled in full, sized
 * to its text and centred before it is returned, so that it can be inspected without being shown.
 * Showing a message builds a fresh dialog each time and blocks until it is closed.
 */
#include "PlainMessageDialog.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "DialogWindow.h"
#include "PlainEnter.h"
#include "ScreenCentring.h"

namespace tempirel::toolkit {

PlainMessageDialog::PlainMessageDialog(QString caption) : caption_(std::move(caption)) {}

std::unique_ptr<QDialog> PlainMessageDialog::build(const QString& text) const
{
    auto dialog = std::make_unique<QDialog>(nullptr, DialogFlags);
    dialog->setWindowTitle(caption_);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Set before the label is measured, since the label takes its font from the dialog.
    dialog->setFont(QApplication::font("QMessageBox"));

    const QRect screen = QApplication::primaryScreen()->availableGeometry();

    auto* label = new QLabel(dialog.get());
    label->setObjectName(QStringLiteral("text"));
    // Keeps Qt from reading text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide as the longest line needs, up to half the screen; longer lines
    // wrap.
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    // On a screen 1920 wide the label gets at most 960.
    label->setFixedWidth(std::min(widest + 1, screen.width() / 2));

    auto* ok = new QPushButton(QStringLiteral("OK"), dialog.get());
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    answerPlainEnterOnly(*ok);
    // Enter presses the default button; Escape rejects the dialog, which
    // closes it just as OK does.
    QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(label);
    layout->addLayout(buttons);
    // Holds the dialog at its layout's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The size must be settled before centring.
    dialog->adjustSize();
    centreOnScreen(*dialog);
    return dialog;
}

void PlainMessageDialog::showMessage(std::string_view text)
{
    const auto dialog = build(QString::fromUtf8(text));
    belongToActiveWindow(*dialog);
    // Returns only once the dialog is closed, after which the pointer destroys it with its
    // children.
    dialog->exec();
}

} // namespace tempirel::toolkit
