/*
 * Builds a modal error message box and runs it until it is answered; the showing path uses the
 * same builder that is open to callers.
 */
#include "ErrorBox.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "DialogWindow.h"
#include "PlainEnter.h"
#include "ScreenCentring.h"

namespace tempirel::toolkit {

std::unique_ptr<QMessageBox> ModalErrorBox::build(const QString& caption, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // Every other window of the program is disabled while the box is open.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlags(DialogFlags);
    for (QAbstractButton* button : box->buttons())
        answerPlainEnterOnly(*button);
    centreOnScreen(*box);
    return box;
}

void ModalErrorBox::showError(const QString& caption, const QString& text)
{
    const auto box = build(caption, text);
    // Done before exec(), so that the box already has its transient parent when it appears.
    belongToActiveWindow(*box);
    box->exec();
}

} // namespace tempirel::toolkit
